// Tests of pattern files: the bytes written, what reading accepts and refuses,
// the loading dialogue and the save offer with scripted input, and saves that
// fail without losing a file or the start pattern.
#include "jeuvie/motif.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "regle/formats/formats.h"
#include "regle/grille.h"
#include "support/capture.h"
#include "support/files.h"
#include "support/grid.h"
#include "support/program.h"

namespace {

// Code page 437 bytes reach the captured output as they are.
const bool kLocaleC = [] { return setenv("LC_ALL", "C", 1) == 0; }();

// Frees an open that waits on a FIFO: unless released within two seconds, it
// opens the other end itself, so that a test of that fault fails instead of
// hanging. A read end is kept until the end (a writer must not get SIGPIPE);
// a write end is closed at once, and the reader then finds the end of file.
class Debloqueur {
  public:
    // The thread reads chemin through the pointer, up to two seconds later, so the string must
    // outlive this object; the tests pass literals.
    Debloqueur(const char* chemin, int mode) : fil_([this, chemin, mode] { surveiller(chemin, mode); }) {}
    ~Debloqueur() {
        {
            // The flag changes under the mutex, so the thread sees it either when it first tests
            // the predicate or when it is woken. A release that comes before the wait begins is
            // not lost.
            std::lock_guard<std::mutex> verrou(m_);
            fini_ = true;
        }
        cv_.notify_all();
        // Joining comes before the look at fd_: the thread may still be writing it, and no lock is
        // held here.
        fil_.join();
        if (fd_ >= 0) close(fd_);
    }

  private:
    void surveiller(const char* chemin, int mode) {
        std::unique_lock<std::mutex> verrou(m_);
        // wait_for returns the predicate's value: true means released in time, and then nothing is
        // opened. False after two seconds means that the tested call is taken to be stuck.
        if (cv_.wait_for(verrou, std::chrono::seconds(2), [this] { return fini_; })) return;
        // O_NONBLOCK keeps this thread from hanging in its turn. A write end with no reader fails
        // at once and leaves -1; a read end opens whether or not there is a writer.
        fd_ = open(chemin, mode | O_NONBLOCK);
        if (mode == O_WRONLY && fd_ >= 0) {
            close(fd_);
            fd_ = -1;
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    bool fini_ = false;
    int fd_ = -1;
    std::thread fil_;  // last: it starts once the rest is ready
};

// A listening Unix socket at chemin; its descriptor, or -1.
int creer_prise(const char* chemin) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // One byte less than the array is copied; the structure starts zeroed, so the path stays
    // terminated. A longer path would be cut, hence the short relative names in the tests.
    std::strncpy(adresse.sun_path, chemin, sizeof adresse.sun_path - 1);
    // bind is what creates the name in the folder. Closing the descriptor later does not remove
    // that name.
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

// Each test runs in a fresh folder of its own, which becomes the current one.
class Dossier : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(kLocaleC);
        ASSERT_FALSE(dossier_.path().empty());
        // getcwd returns its buffer on success and null on failure, so comparing the two pointers
        // is the check.
        ASSERT_EQ(getcwd(ancien_, sizeof ancien_), ancien_);
        ASSERT_EQ(chdir(dossier_.path().c_str()), 0);
    }
    void TearDown() override {
        // The process leaves the folder before it is removed, and later tests start again from the
        // original place.
        ASSERT_EQ(chdir(ancien_), 0);
        ASSERT_TRUE(dossier_.remove());
    }
    // The names in the current folder, to see that no temporary file stays.
    static std::set<std::string> noms() {
        std::set<std::string> s;
        DIR* d = opendir(".");
        // Only the entries . and .. are left out. Names that begin with a dot are listed, so a
        // hidden temporary file makes a comparison fail.
        while (dirent* e = readdir(d))
            if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) s.insert(e->d_name);
        closedir(d);
        return s;
    }

    TempFolder dossier_{"jeuvie_motif_"};
    char ancien_[4096];
};

// \x82 is the e with acute accent in code page 437. The blank after it also ends the escape, which
// would otherwise take in any hexadecimal digit that follows, such as the d of "de".
const char kQuestion[] =
    "\n\nVous avez la possibilit\x82  de sauvegarder la grille dans un fichier texte."
    "\nVoulez-vous le faire (o/n) : ";
const char kInviteSauver[] = "\nDonnez le nom du fichier a sauvegarder : ";
const char kInviteCharger[] = "\nDonnez le nom du fichier a charger : ";
const char kErreur[] = "\nErreur de frappe ! \n";
const char kImpossible[] = "\nSauvegarde impossible ! ";
const char kTropLong[] = "\nNom de fichier trop long !";
const char kNonValide[] = "\nFichier non valide !";

std::string repete(const std::string& texte, int fois) {
    std::string r;
    for (int i = 0; i < fois; ++i) r += texte;
    return r;
}

// --- the bytes of a pattern file ---------------------------------------------

struct CasFormat {
    std::set<int> cellules;
    std::string attendu;
};

TEST(FormaterMotif, AscendingIndicesEachFollowedByOneBlank) {
    const CasFormat cas[] = {
        {{526, 565, 566}, "526 565 566 "},
        {{566, 526, 565}, "526 565 566 "},
        {{}, ""},
        {{0}, "0 "},
        {{1130}, "1130 "},
        {{0, 9, 10, 99, 100, 999, 1000, 1130}, "0 9 10 99 100 999 1000 1130 "},
    };
    for (const CasFormat& c : cas) {
        Grille g = grille({});
        for (int i : c.cellules) g[i] = 1;
        char texte[kTailleMotif];
        size_t n = FormaterMotif(g.data(), texte, sizeof texte);
        // The string is built from n bytes and strlen is checked apart: together they show that
        // the returned length leaves out the final zero, and that this zero stands right after the
        // last blank.
        EXPECT_EQ(std::string(texte, n), c.attendu);
        EXPECT_EQ(std::strlen(texte), n);
    }
}

TEST(FormaterMotif, FullGridFits) {
    // All cells alive gives the longest text a grid can produce. With indices 0 to 1130 that is
    // 10*2 + 90*3 + 900*4 + 131*5 = 4545 bytes, and the final zero needs room too.
    Grille g;
    g.fill(1);
    char texte[kTailleMotif];
    size_t n = FormaterMotif(g.data(), texte, sizeof texte);
    std::string attendu;
    for (int i = 0; i < kCellules; ++i) attendu += std::to_string(i) + " ";
    EXPECT_EQ(std::string(texte, n), attendu);
}

// --- reading a pattern file -----------------------------------------------------

struct CasLecture {
    const char* texte;
    std::set<int> attendu;
};

TEST(LireMotif, AcceptsAnyWhiteSpaceAnyOrderAndRepeats) {
    // Signs and leading zeros pass as long as the value lies in the grid: -0 is cell 0, +12 is
    // cell 12. A repeated index just sets the same cell again; it does not toggle it.
    const CasLecture cas[] = {
        {"526 565 566 ", {526, 565, 566}},
        {"526\n565\n566\n", {526, 565, 566}},
        {"566\t526   565", {526, 565, 566}},
        {"\r\n 565\r\n526 \v\f566\n\n", {526, 565, 566}},
        {"565 565 526 565 566 526", {526, 565, 566}},
        {"1130", {1130}},
        {"0", {0}},
        {"007 -0 +12", {0, 7, 12}},
        {"", {}},
        {"  \n\t\n  ", {}},
    };
    for (const CasLecture& c : cas) {
        Grille g = grille({});
        FILE* f = stream_of(c.texte);
        EXPECT_EQ(LireMotif(f, g.data()), LectureMotif::Valide) << '"' << c.texte << '"';
        std::fclose(f);
        EXPECT_EQ(vivantes(g), c.attendu) << '"' << c.texte << '"';
    }
}

// Also used by the loading test that expects exit status 1. 4294967861 is 2^32 + 565 and
// 18446744073709552181 is 2^64 + 565: cut to 32 or 64 bits, both would pass for the valid cell
// 565. In "565 1131" one bad index spoils the whole file, and "12abc" shows that a number must end
// at white space or at the end of the file.
const char* const kDonneesInvalides[] = {
    "1131",     "-1",       "a",     "99999999999", "4294967861", "18446744073709552181",
    "565 1131", "12,13",    "12abc", "565 x",       "-",          "+",
    "5 - 6",    "\x01\x02",
};

TEST(LireMotif, RefusesWhatIsNotAnIndexOfTheGrid) {
    for (const char* texte : kDonneesInvalides) {
        Grille g = grille({});
        FILE* f = stream_of(texte);
        EXPECT_EQ(LireMotif(f, g.data()), LectureMotif::Invalide) << '"' << texte << '"';
        std::fclose(f);
    }
    Grille g = grille({});
    // The length 8 is given because a plain C string would stop at the zero byte and leave "565",
    // which is valid. For the same reason this case cannot sit in the table of C strings.
    FILE* f = stream_of(std::string("565\0 566", 8));
    EXPECT_EQ(LireMotif(f, g.data()), LectureMotif::Invalide) << "a zero byte";
    std::fclose(f);
}

// --- the loading dialogue ---------------------------------------------------------

using ChargerVieTest = Dossier;

TEST_F(ChargerVieTest, LoadsTheFileNamedOnTheFirstWordOfALine) {
    write_file("motif", "565\n526 566\n");
    FILE* entree = stream_of("\n   \nmotif et le reste\n");
    Grille g = grille({});
    Capture c;
    ChargerVieDe(entree, g.data());
    // A single prompt is expected: the blank lines before the name are skipped without asking
    // again.
    EXPECT_EQ(c.fin(), kInviteCharger);
    EXPECT_EQ(vivantes(g), (std::set<int>{526, 565, 566}));
    EXPECT_EQ(std::fgetc(entree), EOF) << "the rest of the line must be consumed";
    std::fclose(entree);
}

TEST_F(ChargerVieTest, AShortNameBeforeALongRestOfTheLineIsTaken) {
    write_file("ab", "565 ");
    write_file("autre", "0 ");  // what a wrongly refused first name would lead to
    // The line is 2 + 300 + 1 = 303 characters long, far over the limit for a name, but the limit
    // applies to the first word alone.
    FILE* entree = stream_of("ab" + std::string(300, ' ') + "x\nautre\n");
    Grille g = grille({});
    Capture c;
    ChargerVieDe(entree, g.data());
    EXPECT_EQ(c.fin(), kInviteCharger) << "the name is the first word, whatever follows it";
    EXPECT_EQ(vivantes(g), (std::set<int>{565}));
    std::fclose(entree);
}

TEST_F(ChargerVieTest, AsksAgainForAMissingFileAFolderAndATooLongName) {
    write_file("bon", "1130 ");
    ASSERT_EQ(mkdir("dossier", 0755), 0);
    std::string long30(30, 'x');
    // This name is the refused one less its last character. If a 30-character name were cut
    // instead of refused, it would open this file, and the "too long" message would be missing
    // from the output.
    write_file(long30.substr(0, 29), "0");
    // Four answers make four prompts; the first three are each followed by a refusal, and the
    // fourth loads.
    std::string script = "absent\ndossier\n" + long30 + "\n" + long30.substr(0, 29) + "\n";
    FILE* entree = stream_of(script);
    Grille g = grille({});
    Capture c;
    ChargerVieDe(entree, g.data());
    std::string attendu = std::string(kInviteCharger) + kNonValide + kInviteCharger + kNonValide +
                          kInviteCharger + kTropLong + kInviteCharger;
    EXPECT_EQ(c.fin(), attendu);
    EXPECT_EQ(vivantes(g), (std::set<int>{0})) << "a 29-character name is allowed";
    std::fclose(entree);
}

// A FIFO or a socket is refused at once, never waited on; a character device
// is read as before.
TEST_F(ChargerVieTest, APipeOrASocketIsRefusedADeviceIsRead) {
    ASSERT_EQ(mkfifo("tube", 0644), 0);
    int prise = creer_prise("prise");
    ASSERT_GE(prise, 0);
    write_file("bon", "7 ");
    // The second answer, bon, is reached only after a refusal, so cell 7 alive means refused and
    // asked again. /dev/null is accepted at the first prompt and reads as a file with no index,
    // hence no cell.
    const struct {
        const char* nom;
        std::string sortie;
        std::set<int> cellules;
    } cas[] = {
        {"tube", std::string(kInviteCharger) + kNonValide + kInviteCharger, {7}},
        {"prise", std::string(kInviteCharger) + kNonValide + kInviteCharger, {7}},
        {"/dev/null", kInviteCharger, {}},
    };
    for (const auto& c : cas) {
        FILE* entree = stream_of(std::string(c.nom) + "\nbon\n");
        Grille g = grille({});
        std::string sortie;
        {
            // Loading would open the FIFO for reading, so the end that frees it is the writing
            // one. The watcher outlives the capture and is released at the end of the block,
            // before the checks.
            Debloqueur d("tube", O_WRONLY);
            Capture capture;
            ChargerVieDe(entree, g.data());
            sortie = capture.fin();
        }
        EXPECT_EQ(sortie, c.sortie) << c.nom;
        EXPECT_EQ(vivantes(g), c.cellules) << c.nom;
        std::fclose(entree);
    }
    close(prise);
}

TEST_F(ChargerVieTest, AnEmptyFileOrBlanksLoadNothing) {
    for (const char* texte : {"", " \n\t "}) {
        write_file("vide", texte);
        FILE* entree = stream_of("vide\n");
        Grille g = grille({});
        Capture c;
        ChargerVieDe(entree, g.data());
        c.fin();
        // The grid starts with no live cell, and MortVie must still answer 1 for it after the
        // load.
        EXPECT_EQ(MortVie(g.data()), 1);
        std::fclose(entree);
    }
}

TEST_F(ChargerVieTest, InvalidDataEndsTheProgramWithStatus1) {
    for (const char* texte : kDonneesInvalides) {
        write_file("mauvais", texte);
        // EXPECT_EXIT runs the block in a child process, so the exit ends that child and not the
        // test program. The $ in the pattern requires the message to be the last thing printed; a
        // return from ChargerVieDe would fail the test as well.
        EXPECT_EXIT(
            {
                dup2(2, 1);  // the message goes to standard output; show it to the matcher
                FILE* entree = stream_of("mauvais\n");
                Grille g = grille({});
                ChargerVieDe(entree, g.data());
            },
            ::testing::ExitedWithCode(1), "Donnee non valide ! $")
            << '"' << texte << '"';
    }
}

TEST_F(ChargerVieTest, EndOfInputEndsTheProgramWithStatus0) {
    // With "absent" the input ends at the second prompt, after a refusal, and the status must
    // still be 0.
    for (const char* script : {"", "\n  \n", "absent\n"}) {
        EXPECT_EXIT(
            {
                dup2(2, 1);
                FILE* entree = stream_of(script);
                Grille g = grille({});
                ChargerVieDe(entree, g.data());
            },
            ::testing::ExitedWithCode(0), "")
            << '"' << script << '"';
    }
}

// --- the save offer ---------------------------------------------------------------

size_t echoue(const void*, size_t, size_t, FILE*) {
    // Takes the parameters of fwrite and, like it, returns the number of items written; a count
    // below the one asked for is how a failed write shows.
    return 0;
}

// Writes the first half, then fails: a file cut short if it were kept.
size_t moitie(const void* donnees, size_t taille, size_t nombre, FILE* f) {
    return std::fwrite(donnees, taille, nombre / 2, f);
}

// The pattern given to every save in these tests; kOctets is the file text that it must produce.
const Grille kSauv = grille({526, 565, 566});
const char kOctets[] = "526 565 566 ";

class OffreTest : public Dossier {
  protected:
    // Runs the save offer on the script; its output.
    std::string offre(const std::string& script, EcritureMotif ecrire = EcrireFichier) {
        // The script must bring the offer to its end, by n or by a save that works. If the input
        // runs out first, the offer ends the whole program and the remaining tests with it.
        FILE* entree = stream_of(script);
        Capture c;
        OffreSauvegardeDe(entree, kSauv.data(), ecrire);
        // What the offer did not read is counted only once it has returned. This shows whether it
        // took exactly its own lines and left the next one to the caller.
        restant_ = 0;
        while (std::fgetc(entree) != EOF) ++restant_;
        std::fclose(entree);
        return c.fin();
    }
    long restant_ = 0;  // bytes of the script left unread
};

TEST_F(OffreTest, NoMeansNoFile) {
    EXPECT_EQ(offre("n\n"), kQuestion);
    EXPECT_EQ(noms(), std::set<std::string>{});
}

TEST_F(OffreTest, EachLineButOorNIsOneTypingError) {
    // The seven wrong lines are "oui", "O", "x", the blank line, " o", "n " and "no": case and
    // blanks count. The question is not printed again after them. The eighth line answers, and
    // "reste" with its line end makes the 6 bytes left.
    std::string sortie = offre("oui\nO\nx\n\n o\nn \nno\nn\nreste\n");
    EXPECT_EQ(sortie, kQuestion + repete(kErreur, 7));
    EXPECT_EQ(restant_, 6) << "the line after the answer is the menu's";
    EXPECT_EQ(noms(), std::set<std::string>{});
}

// One CR right before the LF belongs to the line end; any other CR is part
// of the line. Each script ends in n, so that a wrong reading cannot reach
// the end of the input (which ends the program).
TEST_F(OffreTest, CrLfLineEndsAnswerAsLfDo) {
    // In "o\r\r\n" one CR goes with the line end and the line is still o followed by CR, so it is
    // an error. In "o\rn\n" the CR has no LF after it, so the whole is one wrong line and the next
    // n answers.
    const struct {
        const char* script;
        std::string sortie;
        std::set<std::string> fichiers;
    } cas[] = {
        {"o\r\nmotif\r\nn\n", std::string(kQuestion) + kInviteSauver, {"motif"}},
        {"n\r\nn\n", kQuestion, {}},
        {"x\r\nn\r\n", std::string(kQuestion) + kErreur, {}},
        {"o\r\r\nn\r\n", std::string(kQuestion) + kErreur, {}},
        {"o\rn\nn\n", std::string(kQuestion) + kErreur, {}},
    };
    for (const auto& c : cas) {
        std::string script = c.script;
        // Makes each CR visible in a failure message, where a raw one would send the cursor back
        // over the text. The loop ends because the replacement holds no CR itself.
        for (size_t i; (i = script.find('\r')) != std::string::npos;) script.replace(i, 1, "<CR>");
        EXPECT_EQ(offre(c.script), c.sortie) << script;
        EXPECT_EQ(noms(), c.fichiers) << script;
        if (!c.fichiers.empty()) {
            EXPECT_EQ(read_file("motif"), kOctets) << script;
        }
        // Each case expects an exact list of names, so the file of this one must go. Where none
        // was saved, remove fails without effect.
        std::remove("motif");
    }
}

TEST_F(OffreTest, SavesTheStartPatternUnderTheName) {
    std::string sortie = offre("o\n\nmotif.txt le reste\n");
    EXPECT_EQ(sortie, std::string(kQuestion) + kInviteSauver);
    EXPECT_EQ(read_file("motif.txt"), kOctets);
    EXPECT_EQ(noms(), std::set<std::string>{"motif.txt"});
    EXPECT_EQ(restant_, 0);
}

TEST_F(OffreTest, ReplacesAnExistingFileKeepingItsPermissions) {
    // The old text is 18 * 40 = 720 bytes against 12 for the new one, so writing over it without
    // cutting the rest would show.
    write_file("motif", repete("1 2 3 4 5 6 7 8 9 ", 40));
    // 0640 differs both from the 0600 that mkstemp gives and from the 0644 usual for a new file,
    // so neither can pass for kept permissions.
    ASSERT_EQ(chmod("motif", 0640), 0);
    offre("o\nmotif\n");
    EXPECT_EQ(read_file("motif"), kOctets);
    struct stat st;
    ASSERT_EQ(stat("motif", &st), 0);
    // The mask drops the file type bits, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(noms(), std::set<std::string>{"motif"});
}

TEST_F(OffreTest, AFileItsUserMayNotWriteIsNotReplaced) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    write_file("protege", "1 2 3 ");
    ASSERT_EQ(chmod("protege", 0444), 0);
    std::string sortie = offre("o\nprotege\nn\n");
    // Renaming over a file asks for rights on its folder only, and the folder is writable here.
    // The refusal must therefore come from the permissions of the file itself.
    EXPECT_EQ(sortie, std::string(kQuestion) + kInviteSauver + kImpossible + kQuestion);
    EXPECT_EQ(read_file("protege"), "1 2 3 ");
}

TEST_F(OffreTest, ATooLongNameIsAskedAgain) {
    std::string sortie = offre("o\n" + std::string(30, 'y') + "\nok\n");
    // Only the name is asked again, without the question; a save that fails goes back to the
    // question instead.
    EXPECT_EQ(sortie, std::string(kQuestion) + kInviteSauver + kTropLong + kInviteSauver);
    EXPECT_EQ(read_file("ok"), kOctets);
}

// nom labels the case in failure messages, cible is the name typed at the prompt, and ecrire is
// the write function given to the save.
struct CasEchec {
    const char* nom;
    const char* cible;
    EcritureMotif ecrire;
};

// Each failure says so and makes the whole offer again; n then gives up.
TEST_F(OffreTest, FailedSavesOfferAgainAndLeaveFilesUntouched) {
    // The first three cases fail because of the path, with the real write function. The others
    // have a usable path and fail in the write itself, so they show what becomes of the target and
    // of any temporary file.
    const CasEchec cas[] = {
        {"missing folder", "absent/motif", EcrireFichier},
        {"path through a regular file", "fichier/motif", EcrireFichier},
        {"a folder as the target", "dossier", EcrireFichier},
        {"failing write", "garde", echoue},
        {"write cut short", "garde", moitie},
        {"failing write, new file", "nouveau", echoue},
        {"failing write through a link", "lien", echoue},
    };
    const std::string ancien = repete("1 2 3 4 5 6 7 8 9 ", 40);
    ASSERT_EQ(symlink("garde", "lien"), 0);
    for (const CasEchec& c : cas) {
        // Both files are written afresh for each case, so that damage done by one does not show up
        // as a failure of the next.
        write_file("fichier", ancien);
        write_file("garde", ancien);
        // The result is not checked: from the second case on the folder exists already and mkdir
        // fails.
        mkdir("dossier", 0755);
        std::string sortie = offre(std::string("o\n") + c.cible + "\nn\n", c.ecrire);
        EXPECT_EQ(sortie, std::string(kQuestion) + kInviteSauver + kImpossible + kQuestion)
            << c.nom;
        EXPECT_EQ(read_file("fichier"), ancien) << c.nom;
        EXPECT_EQ(read_file("garde"), ancien) << c.nom;
        // Exactly these four names: neither a temporary file nor "nouveau" may remain, and the
        // link must still be there.
        EXPECT_EQ(noms(), (std::set<std::string>{"dossier", "fichier", "garde", "lien"})) << c.nom;
    }
}

// Writes half, then the signal of the case comes while the file is open.
int g_signal_pendant_ecriture = 0;
size_t interrompue(const void* donnees, size_t taille, size_t nombre, FILE* f) {
    size_t n = std::fwrite(donnees, taille, nombre / 2, f);
    // Sends the half text out of the stdio buffer before the signal, so that the file really holds
    // a partial pattern when the program is struck.
    std::fflush(f);
    // The signal number comes from a global because the function has the fixed parameters of a
    // write function, with no room for it.
    raise(g_signal_pendant_ecriture);
    return n;
}

struct CasSignal {
    int signal;
    bool cible_existe;
};

class ASignalDuringASave : public Dossier, public ::testing::WithParamInterface<CasSignal> {};

// The program ends by the signal; the hidden temporary file goes with it and
// the target stays as it was.
TEST_P(ASignalDuringASave, LeavesNoTemporaryFileAndTheTargetAsItWas) {
    const CasSignal c = GetParam();
    // The target has a folder to itself, so whatever noms() finds there was left by the save or
    // put there by this test.
    ASSERT_EQ(mkdir("sous", 0755), 0);
    if (c.cible_existe) write_file("sous/garde", "1 2 3 ");
    // Set before the child starts, so that the child finds it in its copy of the memory.
    g_signal_pendant_ecriture = c.signal;
    ChildRun run = run_child(
        ".", "", [] { return SauvegarderMotif("sous/garde", kSauv.data(), interrompue) ? 0 : 1; });
    // The child must die by the signal itself. An ordinary exit, with 0 for a save or 1 for a
    // failure, does not pass.
    EXPECT_EQ(run.signal, c.signal);
    // noms() lists the current folder, hence the move into sous and back; the paths used below are
    // relative to the parent.
    ASSERT_EQ(chdir("sous"), 0);
    std::set<std::string> restent = noms();
    ASSERT_EQ(chdir(".."), 0);
    EXPECT_EQ(restent, c.cible_existe ? std::set<std::string>{"garde"} : std::set<std::string>{});
    if (c.cible_existe) {
        EXPECT_EQ(read_file("sous/garde"), "1 2 3 ");
    }
}

// Three signals, each with and without an existing target: six cases. SIGKILL could not join them,
// since no program can handle it and clean up.
INSTANTIATE_TEST_SUITE_P(Signaux, ASignalDuringASave,
                         ::testing::Values(CasSignal{SIGINT, true}, CasSignal{SIGTERM, true},
                                           CasSignal{SIGHUP, true}, CasSignal{SIGINT, false},
                                           CasSignal{SIGTERM, false}, CasSignal{SIGHUP, false}));

TEST_F(OffreTest, AfterAFailureAnotherNameSaves) {
    // The failed save brings the question back, x is a typing error at that question, and the
    // second o leads to a name that works.
    std::string sortie = offre("o\nabsent/motif\nx\no\nmotif\n");
    EXPECT_EQ(sortie, std::string(kQuestion) + kInviteSauver + kImpossible + kQuestion + kErreur +
                          kInviteSauver);
    EXPECT_EQ(read_file("motif"), kOctets);
}

TEST_F(OffreTest, ASymbolicLinkIsKeptAndTheFileItNamesReplaced) {
    ASSERT_EQ(mkdir("sous", 0755), 0);
    write_file("sous/cible", "ancien");
    ASSERT_EQ(symlink("sous/cible", "lien"), 0);
    ASSERT_EQ(symlink("cible", "sous/relatif"), 0);    // relative to the link's own folder
    ASSERT_EQ(symlink("sous/absente", "pendant"), 0);  // names a file not there yet
    for (const char* nom : {"lien", "sous/relatif", "pendant"}) {
        // The old text is put back for each link, so the first two cannot pass on what an earlier
        // round saved.
        write_file("sous/cible", "ancien");
        offre(std::string("o\n") + nom + "\n");
        struct stat st;
        // lstat looks at the link itself, where stat would follow it and report a regular file.
        ASSERT_EQ(lstat(nom, &st), 0) << nom;
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << nom << " is no longer a link";
        // Reading through the link checks where the save went. If "cible" were looked up from the
        // current folder instead of from sous, this would still read the old text for
        // sous/relatif.
        EXPECT_EQ(read_file(nom), kOctets) << nom;
    }
    EXPECT_EQ(read_file("sous/absente"), kOctets);
}

// A FIFO is refused at once, reader or none; it stays a FIFO.
TEST_F(OffreTest, APipeIsRefusedWithoutWaitingAndStaysAPipe) {
    ASSERT_EQ(mkfifo("tube", 0644), 0);
    for (bool lecteur : {false, true}) {
        // With a reader present, opening the FIFO for writing would succeed at once. That round
        // shows that the refusal does not depend on the open failing.
        int fd = lecteur ? open("tube", O_RDONLY | O_NONBLOCK) : -1;
        std::string sortie;
        {
            // Saving would open the FIFO for writing, so here the freeing end is the reading one.
            Debloqueur d("tube", O_RDONLY);
            sortie = offre("o\ntube\nn\n");
        }
        EXPECT_EQ(sortie, std::string(kQuestion) + kInviteSauver + kImpossible + kQuestion)
            << (lecteur ? "with a reader" : "without a reader");
        if (fd >= 0) {
            char octet;
            // The descriptor does not block: read gives 0 when no writer is left, or -1 when
            // nothing is there yet. A result of 1 would mean that a byte was written.
            EXPECT_LE(read(fd, &octet, 1), 0) << "nothing may be written into the pipe";
            close(fd);
        }
        struct stat st;
        ASSERT_EQ(lstat("tube", &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
}

// Standard output a pipe: /dev/stdout leads to it through /proc, and is
// refused the same way, with nothing written into the pipe.
TEST_F(OffreTest, StandardOutputAsAPipeIsRefused) {
    int tuyau[2];
    ASSERT_EQ(pipe(tuyau), 0);
    // Text still in the buffers would be copied by fork, and the child would then send it into the
    // pipe at its own flush.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(tuyau[1], 1);
        close(tuyau[0]);
        close(tuyau[1]);
        // If the save hangs, SIGALRM ends the child after 20 seconds. The pipe then closes, and
        // the parent's read loop ends instead of waiting for ever.
        alarm(20);
        FILE* entree = stream_of("o\n/dev/stdout\nn\n");
        OffreSauvegardeDe(entree, kSauv.data(), EcrireFichier);
        // _exit does not flush stdio, so the dialogue must be pushed out by hand. It is used so
        // that the child does not run the test program's own exit work.
        std::fflush(stdout);
        _exit(0);
    }
    // As long as the parent holds a write end, read would never report the end of the pipe.
    close(tuyau[1]);
    std::string lu;
    char tampon[512];
    for (ssize_t n; (n = read(tuyau[0], tampon, sizeof tampon)) > 0;) lu.append(tampon, size_t(n));
    close(tuyau[0]);
    int statut = 0;
    waitpid(pid, &statut, 0);
    // The dialogue and the saved pattern would share this pipe, so an exact match also shows that
    // no pattern byte got in.
    EXPECT_EQ(lu, std::string(kQuestion) + kInviteSauver + kImpossible + kQuestion);
    // Tells a normal end from a death by the alarm, which the text alone might not show.
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
}

// A socket cannot be opened; it is refused for saving as for loading.
TEST_F(OffreTest, ASocketIsRefused) {
    int prise = creer_prise("prise");
    ASSERT_GE(prise, 0);
    EXPECT_EQ(offre("o\nprise\nn\n"), std::string(kQuestion) + kInviteSauver + kImpossible + kQuestion);
    close(prise);
}

TEST_F(OffreTest, ACharacterDeviceIsWrittenThrough) {
    EXPECT_EQ(offre("o\n/dev/null\n"), std::string(kQuestion) + kInviteSauver);
    struct stat st;
    ASSERT_EQ(stat("/dev/null", &st), 0);
    // A save that put a new file in place of its target would leave a regular file here, if the
    // user had the right to do so.
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(OffreTest, EndOfInputAtAnyReadEndsWithStatus0) {
    // The scripts stop at different reads: after a typing error, at the name, after blank lines at
    // the name, and at the question that follows a failed save.
    for (const char* script : {"", "x\n", "o\n", "o\n\n  \n", "o\nabsent/f\n"}) {
        EXPECT_EXIT(
            {
                dup2(2, 1);
                FILE* entree = stream_of(script);
                OffreSauvegardeDe(entree, kSauv.data(), EcrireFichier);
            },
            ::testing::ExitedWithCode(0), "")
            << '"' << script << '"';
    }
}

}  // namespace
