// options: --help, --version and refused arguments, first through the shared
// helper with a program of the test's own, then through the built programs
// themselves, each run in a child with its standard output and error kept.
#include "programme/options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/program.h"

namespace {

// A program with no screen and no settings of its own, so its usage is the shortest the helper
// gives; the usage test copies it and adds both.
const Programme kEssai = {"essai", "[--help | --version]", "Un programme d'essai.\n", false,
                          nullptr, "Fichiers : aucun.\n"};

// Kept apart from 0, 1 and 2, the statuses the tests expect as answers, and from 123 and 124,
// which the children return when their setup fails.
constexpr int kContinue = 99;  // the child's status when the helper says "go on"

// What one run left: its standard output, its standard error and its exit status.
struct Sortie {
    std::string out, err;
    int statut;
};

// Runs body in a child whose standard error goes to a file of the folder too.
Sortie dans_un_enfant(const TempFolder& dossier, const std::function<int()>& body) {
    const std::string err = dossier / "error";
    ChildRun run = run_child(dossier.path(), "", [&] {
        // The redirection comes before body, so that a program started by execv inherits it. 124
        // tells a failed redirection from the statuses of body.
        if (!std::freopen(err.c_str(), "w", stderr)) return 124;
        int statut = body();
        // Pushes out what is still buffered before the child ends. A body that succeeds in execv
        // does not come back here.
        std::fflush(stderr);
        return statut;
    });
    return {run.output, read_file(err), run.status};
}

// Calls OptionsSeules in the child as a main would, with the program's name in argv[0]. An empty
// result means that the program may go on, and becomes kContinue so that it can travel as an exit
// status.
Sortie avec_le_helper(const std::vector<std::string>& arguments) {
    TempFolder dossier("options_test");
    return dans_un_enfant(dossier, [&] {
        std::vector<const char*> argv = {"essai"};
        for (const auto& a : arguments) argv.push_back(a.c_str());
        auto statut = OptionsSeules(static_cast<int>(argv.size()), argv.data(), kEssai);
        return statut ? *statut : kContinue;
    });
}

// The same for a built program: the child is replaced by it, so the status is the program's own,
// or 123 if execv failed.
Sortie le_programme(const std::string& chemin, const std::vector<std::string>& arguments) {
    TempFolder dossier("options_test");
    return dans_un_enfant(dossier, [&] {
        std::vector<char*> argv = {const_cast<char*>(chemin.c_str())};
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null pointer, unlike the helper above,
        // which is given a count.
        argv.push_back(nullptr);
        execv(chemin.c_str(), argv.data());
        return 123;
    });
}

std::string usage_de(const Programme& p) {
    char* texte = nullptr;
    size_t taille = 0;
    std::FILE* f = open_memstream(&texte, &taille);
    AfficherUsage(f, p);
    // The text and its size can be relied on only once the stream is closed or flushed, so fclose
    // comes before the string is built. The buffer belongs to the caller, hence the free.
    std::fclose(f);
    std::string usage(texte, taille);
    std::free(texte);
    return usage;
}

// The four answers to a command line: go on, print the usage, print the version, or refuse.
enum class Attendu { continuer, usage, version, refus };

struct Cas {
    std::vector<std::string> arguments;
    Attendu attendu;
};

// The two options are accepted only when spelled in full and alone. An empty string is an argument
// like any other and is refused, unlike an empty command line, which goes on.
const Cas kCas[] = {
    {{}, Attendu::continuer},
    {{"--help"}, Attendu::usage},
    {{"--version"}, Attendu::version},
    {{"--aide"}, Attendu::refus},
    {{"-h"}, Attendu::refus},
    {{"--help", "--version"}, Attendu::refus},
    {{"--version", "x"}, Attendu::refus},
    {{"partie.txt"}, Attendu::refus},
    {{""}, Attendu::refus},
};

// What a run with those arguments must have given, whichever program it was.
void verifier(const Sortie& s, const Cas& c, const Programme& p, const std::string& nom) {
    const std::string usage = usage_de(p);
    const std::string version = nom + " " + VersionJeuvie() + "\n";
    switch (c.attendu) {
        case Attendu::continuer:
            EXPECT_EQ(s.statut, kContinue);
            EXPECT_EQ(s.out, "");
            EXPECT_EQ(s.err, "");
            break;
        case Attendu::usage:
            EXPECT_EQ(s.statut, 0);
            EXPECT_EQ(s.out, usage);
            EXPECT_EQ(s.err, "");
            break;
        case Attendu::version:
            EXPECT_EQ(s.statut, 0);
            // Only the beginning is compared, so more text may follow the line with the name and
            // the version.
            EXPECT_EQ(s.out.substr(0, version.size()), version);
            EXPECT_EQ(s.err, "");
            break;
        case Attendu::refus:
            EXPECT_EQ(s.statut, 2);
            EXPECT_EQ(s.out, "");
            EXPECT_EQ(s.err.rfind(nom + " : argument non reconnu : ", 0), 0u) << s.err;
            // Without this stop, a shorter error text would make the subtraction below wrap round
            // to a huge position, and substr would throw.
            ASSERT_GE(s.err.size(), usage.size());
            // The refusal comes first and the full usage last, with whatever names the argument
            // between them.
            EXPECT_EQ(s.err.substr(s.err.size() - usage.size()), usage);
            break;
    }
}

TEST(Options, EachCommandLineGetsItsAnswer) {
    for (const Cas& c : kCas) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        verifier(avec_le_helper(c.arguments), c, kEssai, "essai");
    }
}

TEST(Options, UsageNamesTheProgramItsOptionsAndItsSettings) {
    const std::string usage = usage_de(kEssai);
    EXPECT_EQ(usage.rfind("Usage : essai [--help | --version]\n\nUn programme d'essai.\n", 0), 0u);
    EXPECT_NE(usage.find("  --help "), std::string::npos);
    EXPECT_NE(usage.find("  --version "), std::string::npos);
    EXPECT_NE(usage.find("Fichiers : aucun.\n"), std::string::npos);
    EXPECT_EQ(usage.find("JEUVIE_"), std::string::npos) << "no screen, no settings";

    // A copy, so that kEssai stays without a screen for the other tests.
    Programme ecran = kEssai;
    ecran.ecran = true;
    ecran.reglages = "  JEUVIE_ESSAI=x   le sien\n";
    const std::string avec = usage_de(ecran);
    const size_t video = avec.find("  JEUVIE_VIDEO=sdl|terminal|none");
    const size_t sien = avec.find("  JEUVIE_ESSAI=x   le sien\n");
    const size_t touches = avec.find("Touches : F11");
    ASSERT_NE(video, std::string::npos);
    // A text not found gives npos, the greatest size_t, so if sien or touches is missing, the
    // comparison after it cannot hold.
    EXPECT_GT(sien, video) << "its own settings follow the screen's in one list";
    EXPECT_GT(touches, sien);
    EXPECT_GT(avec.find("Fichiers : aucun.\n"), touches);
}

// An answer that could not be written is not a success: said, and status 1.
TEST(Options, AnAnswerLostOnAFullOutputFails) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        TempFolder dossier("options_test");
        Sortie s = dans_un_enfant(dossier, [&] {
            // Writes to /dev/full fail for lack of space, as on a full disk. The program's
            // messages still reach the error file, which is redirected separately.
            if (!std::freopen("/dev/full", "w", stdout)) return 124;
            const char* argv[] = {"essai", option};
            // Both helpers must give the same answer, one after the other in the same child, which
            // is why the message is expected twice below.
            for (auto* commun : {&OptionsSeules, &OptionsCommunes}) {
                auto statut = (*commun)(2, argv, kEssai);
                // Adding 10 keeps a wrong answer apart from the expected 1: a wrongly claimed
                // success ends as 10, a "go on" as 109.
                if (!statut || *statut != 1) return 10 + (statut ? *statut : kContinue);
                // Clears the error mark left by the first helper, so that the second has to notice
                // the failure by itself.
                std::clearerr(stdout);
            }
            return 1;
        });
        EXPECT_EQ(s.statut, 1);
        EXPECT_EQ(s.err,
                  "essai : écriture impossible sur la sortie standard\n"
                  "essai : écriture impossible sur la sortie standard\n");
    }
}

TEST(Options, CommonOptionsLeaveOtherArgumentsToTheProgram) {
    // OptionsSeules refuses a file name, as the table above shows; OptionsCommunes returns no
    // status and leaves it to the program.
    const char* motif[] = {"essai", "entree.txt", "sortie.txt"};
    EXPECT_FALSE(OptionsCommunes(3, motif, kEssai).has_value());
    const char* seul[] = {"essai", "entree.txt"};
    EXPECT_FALSE(OptionsCommunes(2, seul, kEssai).has_value());
}

TEST(Options, VersionIsTheProjectsOwn) {
    // Compared with no fixed number, so a new version does not break the test: it must hold a dot,
    // and nothing but digits and dots.
    const std::string version = VersionJeuvie();
    ASSERT_FALSE(version.empty());
    EXPECT_NE(version.find('.'), std::string::npos);
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
}

// The built programs: the usage they print is theirs (first line), every
// command line gets the answer the table gives.
struct Binaire {
    std::string chemin, nom;
};

std::vector<Binaire> binaires() {
    // The gallery is added only in builds that define its path, so the test below runs with or
    // without it.
    std::vector<Binaire> b = {{JEUVIE_BINARY, "jeuvie"}};
#ifdef JEUVIE_GALERIE_BINARY
    b.push_back({JEUVIE_GALERIE_BINARY, "jeuvie-galerie"});
#endif
    return b;
}

TEST(Options, BuiltProgramsAnswerAndRefuse) {
    for (const Binaire& b : binaires()) {
        SCOPED_TRACE(b.nom);
        // Kept for the refusals below, which must end with this same text; hence the ASSERT on its
        // status.
        Sortie aide = le_programme(b.chemin, {"--help"});
        ASSERT_EQ(aide.statut, 0);
        EXPECT_EQ(aide.out.rfind("Usage : " + b.nom + " [--help | --version]\n", 0), 0u);
        EXPECT_NE(aide.out.find("JEUVIE_VIDEO"), std::string::npos);

        Sortie version = le_programme(b.chemin, {"--version"});
        EXPECT_EQ(version.statut, 0);
        EXPECT_EQ(version.out.rfind(b.nom + " " + VersionJeuvie() + "\n", 0), 0u) << version.out;

        // The first list names its type so that the compiler can deduce the type of the others.
        for (const auto& refus : {std::vector<std::string>{"--aide"}, {"--help", "x"}, {"1"}}) {
            Sortie s = le_programme(b.chemin, refus);
            EXPECT_EQ(s.statut, 2) << refus[0];
            EXPECT_EQ(s.out, "");
            // The usage is first met exactly its own length before the end: it closes the error
            // text and appears there once.
            EXPECT_EQ(s.err.find(aide.out), s.err.size() - aide.out.size()) << s.err;
        }
    }
}

}  // namespace
