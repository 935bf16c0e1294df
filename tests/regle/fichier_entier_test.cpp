// Tests of the whole-file writer over every kind of target: new names,
// regular files, symbolic links, devices, FIFOs with and without a reader,
// sockets, folders and names that cannot be written; failures that must leave
// the target as it was and no temporary file; the streamed form and the guard
// handed for the temporary file.
#include "regle/fichier_entier.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/files.h"
#include "support/program.h"

namespace {

const std::string kAncien = "vieux contenu\n";
const std::string kNouveau = "526 565 566 ";

// A write step that fails at once, and one that writes half and fails.
size_t echoue(const void*, size_t, size_t, FILE*) {
    errno = ENOSPC;
    return 0;
}
size_t moitie(const void* donnees, size_t taille, size_t nombre, FILE* f) {
    std::fwrite(donnees, taille, nombre / 2, f);
    errno = ENOSPC;
    return nombre / 2;
}

// Frees an open that waits on a FIFO: unless released within two seconds it
// opens the read end itself, reads what comes and says it had to, so that a
// writer that waited fails its test instead of hanging it.
class Debloqueur {
  public:
    explicit Debloqueur(std::string chemin) : chemin_(std::move(chemin)), fil_([this] { surveiller(); }) {}
    ~Debloqueur() {
        {
            std::lock_guard<std::mutex> verrou(m_);
            fini_ = true;
        }
        cv_.notify_all();
        fil_.join();
    }
    bool a_servi() {  // it had to open the read end
        std::lock_guard<std::mutex> verrou(m_);
        return servi_;
    }

  private:
    void surveiller() {
        std::unique_lock<std::mutex> verrou(m_);
        if (cv_.wait_for(verrou, std::chrono::seconds(2), [this] { return fini_; })) return;
        servi_ = true;
        verrou.unlock();
        int fd = open(chemin_.c_str(), O_RDONLY);
        char tampon[4096];
        while (fd >= 0 && read(fd, tampon, sizeof tampon) > 0) {
        }
        if (fd >= 0) close(fd);
    }

    std::string chemin_;
    std::mutex m_;
    std::condition_variable cv_;
    bool fini_ = false;
    bool servi_ = false;
    std::thread fil_;  // last: it starts once the rest is ready
};

// The read end of a FIFO, read to its end on a thread of its own.
class Lecteur {
  public:
    explicit Lecteur(const std::string& chemin)
        : fil_([this, chemin] {
              int fd = open(chemin.c_str(), O_RDONLY);  // waits for the writer
              char tampon[4096];
              for (ssize_t n; fd >= 0 && (n = read(fd, tampon, sizeof tampon)) > 0;)
                  lu_.append(tampon, size_t(n));
              if (fd >= 0) close(fd);
          }) {}
    std::string fin() {
        fil_.join();
        return lu_;
    }

  private:
    std::string lu_;
    std::thread fil_;
};

// Each test in a fresh folder holding a regular file, a folder with a file
// in it, and links to it of every kind; the umask 027, so that a new file's
// bits (0640) differ from mkstemp's (0600) and from the old file's (0604).
class Ecriture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(dossier_.path().empty());
        masque_ = umask(027);
        write_file(chemin("ancien"), kAncien);
        ASSERT_EQ(chmod(chemin("ancien").c_str(), 0604), 0);
        ASSERT_EQ(mkdir(chemin("sous").c_str(), 0755), 0);
        write_file(chemin("sous/cible"), kAncien);
        ASSERT_EQ(symlink(chemin("sous/cible").c_str(), chemin("absolu").c_str()), 0);
        ASSERT_EQ(symlink("cible", chemin("sous/relatif").c_str()), 0);  // from the link's own folder
        ASSERT_EQ(symlink("sous/absente", chemin("pendant").c_str()), 0);
        ASSERT_EQ(symlink("sous/relatif", chemin("chaine").c_str()), 0);
        ASSERT_EQ(symlink("boucle2", chemin("boucle1").c_str()), 0);
        ASSERT_EQ(symlink("boucle1", chemin("boucle2").c_str()), 0);
        debut_ = noms();
    }
    void TearDown() override { umask(masque_); }

    std::string chemin(const std::string& nom) const { return dossier_ / nom; }

    // Every name under the folder, sub-folders' included.
    std::set<std::string> noms() const {
        std::set<std::string> s;
        for (const char* sous : {"", "sous/"}) {
            DIR* d = opendir(chemin(sous).c_str());
            while (dirent* e = d ? readdir(d) : nullptr)
                if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, ".."))
                    s.insert(std::string(sous) + e->d_name);
            if (d) closedir(d);
        }
        return s;
    }

    static bool est_lien(const std::string& c) {
        struct stat st;
        return lstat(c.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }

    TempFolder dossier_{"jeuvie_fichier_entier_"};
    std::set<std::string> debut_;
    mode_t masque_ = 022;
};

// --- files replaced or made -------------------------------------------------------

TEST_F(Ecriture, ARegularFileOrANewNameIsReplacedWholeLinksFollowedAndKept) {
    const struct {
        const char* nom;    // the name written
        const char* recoit; // the file that gets the bytes
        mode_t droits;      // its bits afterwards
    } cas[] = {
        {"nouveau", "nouveau", 0640},
        {"ancien", "ancien", 0604},
        {"absolu", "sous/cible", 0640},
        {"sous/relatif", "sous/cible", 0640},
        {"chaine", "sous/cible", 0640},
        {"pendant", "sous/absente", 0640},
    };
    for (const auto& c : cas) {
        write_file(chemin("sous/cible"), kAncien);
        ASSERT_EQ(chmod(chemin("sous/cible").c_str(), 0640), 0);
        bool lien = est_lien(chemin(c.nom));
        errno = 0;
        EXPECT_TRUE(EcrireFichierEntier(chemin(c.nom).c_str(), kNouveau.data(), kNouveau.size()))
            << c.nom << ": " << std::strerror(errno);
        EXPECT_EQ(read_file(chemin(c.recoit)), kNouveau) << c.nom;
        EXPECT_EQ(est_lien(chemin(c.nom)), lien) << c.nom << ": a link must stay a link";
        struct stat st;
        ASSERT_EQ(lstat(chemin(c.recoit).c_str(), &st), 0) << c.nom;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << c.nom;
        EXPECT_EQ(st.st_mode & 07777, c.droits) << c.nom;
        std::set<std::string> attendu = debut_;
        attendu.insert(c.recoit);
        EXPECT_EQ(noms(), attendu) << c.nom << ": a temporary file stayed";
        std::remove(chemin("nouveau").c_str());
        std::remove(chemin("sous/absente").c_str());
    }
}

TEST_F(Ecriture, NothingWrittenEmptiesTheFile) {
    EXPECT_TRUE(EcrireFichierEntier(chemin("ancien").c_str(), "", 0));
    EXPECT_EQ(read_file(chemin("ancien")), "");
}

// --- devices and FIFOs ------------------------------------------------------------

TEST_F(Ecriture, ADeviceIsWrittenDirectlyAndStaysADeviceItsLinkALink) {
    std::string nul = null_device(dossier_);
    ASSERT_EQ(symlink(nul.c_str(), chemin("vers_nul").c_str()), 0);
    struct stat avant;
    ASSERT_EQ(stat(nul.c_str(), &avant), 0);
    ASSERT_TRUE(S_ISCHR(avant.st_mode));
    for (const std::string& nom : {nul, chemin("vers_nul")}) {
        for (bool tubes : {false, true}) {
            OptionsEcriture o;
            o.tubes = tubes;
            EXPECT_TRUE(EcrireFichierEntier(nom.c_str(), kNouveau.data(), kNouveau.size(), o)) << nom;
            struct stat apres;
            ASSERT_EQ(stat(nul.c_str(), &apres), 0);
            EXPECT_TRUE(S_ISCHR(apres.st_mode)) << nom << " replaced the device";
            EXPECT_EQ(apres.st_ino, avant.st_ino) << nom;
            EXPECT_EQ(apres.st_rdev, avant.st_rdev) << nom;
        }
    }
    EXPECT_TRUE(est_lien(chemin("vers_nul")));
    std::set<std::string> attendu = debut_;
    attendu.insert("vers_nul");
    if (nul != "/dev/null") attendu.insert("nul");
    EXPECT_EQ(noms(), attendu);
}

// Accepted, a FIFO gets every byte (more than a pipe holds, so the reader
// must drain it meanwhile) and stays a FIFO; through a link too.
TEST_F(Ecriture, AFifoAcceptedFeedsItsReader) {
    ASSERT_EQ(mkfifo(chemin("tube").c_str(), 0644), 0);
    ASSERT_EQ(symlink("tube", chemin("vers_tube").c_str()), 0);
    std::string beaucoup;
    for (int i = 0; beaucoup.size() < 300000; ++i) beaucoup += std::to_string(i) + " ";
    for (const char* nom : {"tube", "vers_tube"}) {
        Lecteur lecteur(chemin("tube"));
        OptionsEcriture o;
        o.tubes = true;
        bool ecrit = EcrireFichierEntier(chemin(nom).c_str(), beaucoup.data(), beaucoup.size(), o);
        EXPECT_TRUE(ecrit) << nom << ": " << std::strerror(errno);
        if (!ecrit) close(open(chemin("tube").c_str(), O_WRONLY | O_NONBLOCK));  // frees the reader
        EXPECT_EQ(lecteur.fin(), ecrit ? beaucoup : "") << nom;
        struct stat st;
        ASSERT_EQ(lstat(chemin("tube").c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode)) << nom;
    }
    EXPECT_TRUE(est_lien(chemin("vers_tube")));
}

// Refused, a FIFO is neither waited on nor written, reader or none; a socket
// is refused whether FIFOs are or not.
TEST_F(Ecriture, AFifoRefusedAndASocketAreRefusedAtOnce) {
    ASSERT_EQ(mkfifo(chemin("tube").c_str(), 0644), 0);
    int prise = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::strncpy(adresse.sun_path, chemin("prise").c_str(), sizeof adresse.sun_path - 1);
    ASSERT_EQ(bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    const struct {
        const char* nom;
        bool tubes;
        bool lecteur;
    } cas[] = {
        {"tube", false, false}, {"tube", false, true}, {"prise", false, false}, {"prise", true, false},
    };
    for (const auto& c : cas) {
        int fd = c.lecteur ? open(chemin("tube").c_str(), O_RDONLY | O_NONBLOCK) : -1;
        OptionsEcriture o;
        o.tubes = c.tubes;
        bool ecrit;
        int erreur;
        bool attendu;
        {
            Debloqueur d(chemin("tube"));
            ecrit = EcrireFichierEntier(chemin(c.nom).c_str(), kNouveau.data(), kNouveau.size(), o);
            erreur = errno;
            attendu = d.a_servi();
        }
        EXPECT_FALSE(ecrit) << c.nom << (c.lecteur ? " with a reader" : "");
        EXPECT_EQ(erreur, ENXIO) << c.nom;
        EXPECT_FALSE(attendu) << c.nom << ": the open waited for a reader";
        if (fd >= 0) {
            char octet;
            EXPECT_LE(read(fd, &octet, 1), 0) << "nothing may reach the FIFO";
            close(fd);
        }
        struct stat st;
        ASSERT_EQ(lstat(chemin("tube").c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
    close(prise);
}

// --- failures ---------------------------------------------------------------------

// Each failure says why in errno, leaves every file as it was and no
// temporary file anywhere.
TEST_F(Ecriture, AFailureLeavesTheTargetAndNoTemporaryFile) {
    const struct {
        const char* quoi;
        const char* nom;
        EtapeEcriture etape;
        int erreur;
    } cas[] = {
        {"a folder", "sous", EcrireFichier, EISDIR},
        {"a missing folder", "absent/f", EcrireFichier, ENOENT},
        {"a path through a file", "ancien/f", EcrireFichier, ENOTDIR},
        {"a loop of links", "boucle1", EcrireFichier, ELOOP},
        {"a failing write", "ancien", echoue, ENOSPC},
        {"a write cut short", "ancien", moitie, ENOSPC},
        {"a failing write, new name", "nouveau", echoue, ENOSPC},
        {"a write cut short through a link", "absolu", moitie, ENOSPC},
        {"a failing write, dangling link", "pendant", echoue, ENOSPC},
    };
    for (const auto& c : cas) {
        OptionsEcriture o;
        o.ecrire = c.etape;
        errno = 0;
        EXPECT_FALSE(EcrireFichierEntier(chemin(c.nom).c_str(), kNouveau.data(), kNouveau.size(), o))
            << c.quoi;
        EXPECT_EQ(errno, c.erreur) << c.quoi << ": " << std::strerror(errno);
        EXPECT_EQ(read_file(chemin("ancien")), kAncien) << c.quoi;
        EXPECT_EQ(read_file(chemin("sous/cible")), kAncien) << c.quoi;
        EXPECT_EQ(noms(), debut_) << c.quoi;
    }
}

// A file its user may not write is not replaced, even in a folder where the
// temporary file could be made and renamed over it. Root writes any file, so
// the writer then runs as nobody.
TEST_F(Ecriture, AFileItsUserMayNotWriteIsNotReplaced) {
    ASSERT_EQ(chmod(dossier_.path().c_str(), 0777), 0);
    ASSERT_EQ(chmod(chemin("ancien").c_str(), 0444), 0);
    TempFolder ailleurs("jeuvie_fichier_entier_enfant_");
    ASSERT_EQ(chmod(ailleurs.path().c_str(), 0777), 0);
    std::string nom = chemin("ancien");
    ChildRun r = run_child(ailleurs.path(), "", [&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
        if (EcrireFichierEntier(nom.c_str(), kNouveau.data(), kNouveau.size())) return 1;
        return errno == EACCES ? 0 : 2;
    });
    EXPECT_EQ(r.status, 0) << "1: replaced, 2: another errno, 3: no other user";
    EXPECT_EQ(read_file(nom), kAncien);
    EXPECT_EQ(noms(), debut_);
}

// --- the streamed form and the guard ----------------------------------------------

// What a guard was asked, to see each temporary file made and released once.
struct Journal {
    std::vector<std::string> crees;
    std::vector<int> liberes;
};
Journal g_journal;

int creer_note(char* modele, int* garde) {
    int fd = mkstemp(modele);
    g_journal.crees.push_back(modele);
    *garde = 40 + int(g_journal.crees.size());
    return fd;
}
void liberer_note(int garde) {
    g_journal.liberes.push_back(garde);
}

OptionsEcriture gardees() {
    OptionsEcriture o;
    o.garde.creer = creer_note;
    o.garde.liberer = liberer_note;
    o.prefixe = ".essai-";
    return o;
}

// Until terminer, the target reads as it was, and the pieces wait in a
// temporary file beside the final target, which the guard was given.
TEST_F(Ecriture, StreamedPiecesReachTheTargetOnlyOnceFinished) {
    g_journal = {};
    FichierEntier f;
    ASSERT_TRUE(f.ouvrir(chemin("absolu").c_str(), gardees()));
    EXPECT_TRUE(f.ecrire("526 ", 4));
    EXPECT_TRUE(f.ecrire("565 566 ", 8));
    EXPECT_EQ(read_file(chemin("sous/cible")), kAncien);
    ASSERT_EQ(g_journal.crees.size(), 1u);
    EXPECT_EQ(g_journal.crees[0].rfind(chemin("sous/.essai-"), 0), 0u) << g_journal.crees[0];
    EXPECT_EQ(g_journal.crees[0], f.temporaire());
    EXPECT_TRUE(g_journal.liberes.empty()) << "released before the rename";
    EXPECT_TRUE(f.terminer());
    EXPECT_FALSE(f.ouvert());
    EXPECT_EQ(read_file(chemin("sous/cible")), kNouveau);
    EXPECT_TRUE(est_lien(chemin("absolu")));
    EXPECT_EQ(g_journal.liberes, std::vector<int>{41});
    EXPECT_EQ(noms(), debut_);
}

// Abandoned, by the call or by the object's end, or after a failed piece:
// the temporary file goes, the target stays, the guard is released once.
TEST_F(Ecriture, AnAbandonedStreamLeavesTheTargetAsItWas) {
    enum class Fin { abandonner, destructeur, piece_ratee };
    for (Fin fin : {Fin::abandonner, Fin::destructeur, Fin::piece_ratee}) {
        g_journal = {};
        {
            FichierEntier f;
            OptionsEcriture o = gardees();
            if (fin == Fin::piece_ratee) o.ecrire = moitie;
            ASSERT_TRUE(f.ouvrir(chemin("ancien").c_str(), o));
            bool ecrit = f.ecrire(kNouveau.data(), kNouveau.size());
            EXPECT_EQ(ecrit, fin != Fin::piece_ratee);
            if (fin == Fin::piece_ratee) {
                EXPECT_FALSE(f.ecrire("1 ", 2)) << "a piece after a failed one";
                EXPECT_FALSE(f.terminer());
                EXPECT_EQ(errno, ENOSPC);
            }
            if (fin == Fin::abandonner) f.abandonner();
        }
        int n = int(fin);
        EXPECT_EQ(read_file(chemin("ancien")), kAncien) << n;
        EXPECT_EQ(noms(), debut_) << n;
        EXPECT_EQ(g_journal.liberes, std::vector<int>{41}) << n;
    }
}

// A device written directly takes no temporary file and asks no guard.
TEST_F(Ecriture, ADeviceAsksNoGuard) {
    g_journal = {};
    FichierEntier f;
    ASSERT_TRUE(f.ouvrir(null_device(dossier_).c_str(), gardees()));
    EXPECT_EQ(f.temporaire(), "");
    EXPECT_TRUE(f.ecrire("x", 1));
    EXPECT_TRUE(f.terminer());
    EXPECT_TRUE(g_journal.crees.empty());
    EXPECT_TRUE(g_journal.liberes.empty());
}

}  // namespace
