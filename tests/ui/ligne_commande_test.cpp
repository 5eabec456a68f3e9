// The command line as the program reads it before any window exists.
#include "ui/ligne_commande.h"

#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;

// Only the first field set, the one the cases treat as DISPLAY; the others stand for
// WAYLAND_DISPLAY, the session kind and QT_QPA_PLATFORM, as the cases below fill them.
const TEnvironnementEcran kX11{":0", "", "", ""};
// Every field empty: no display of any kind.
const TEnvironnementEcran kSansEcran{};

// One table of command lines and environments, each checked for whether the windows open, the exit
// code, both outputs and the arguments left for Qt.
TEST(LitLigneCommande, ReponseOuDemarrage) {
  const std::string usage = "Usage : vyrzek [--help] [--version] [options de Qt]\n";
  // The version text expects the "2.3.4" passed at the call below.
  const std::string version =
      "VYRZEK 2.3.4\n"
      "Copyright (C) 2026 The VYRZEK developers\n"
      "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>\n"
      "Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.\n"
      "Il n'y a AUCUNE GARANTIE, dans la mesure permise par la loi.\n";
  // The error printed when no display is found, with the two ways to run without a screen.
  const std::string sansEcran =
      "vyrzek : aucun écran pour les fenêtres, ni DISPLAY ni WAYLAND_DISPLAY ; sans écran, "
      "xvfb-run -a vyrzek ou vyrzek -platform offscreen.\n";
  // demarre says whether the windows open; code is the exit code; debutSortie is the start of
  // standard output; erreur is the whole error text; pourQt defaults to nothing left for Qt, and
  // ecran to an X11 display.
  const struct {
    Arguments arguments;
    bool demarre;
    int code;
    std::string debutSortie, erreur;
    const char* raison;
    Arguments pourQt = {};
    TEnvironnementEcran ecran = kX11;
  } cas[] = {
      {{}, true, 0, "", "", "no argument: the windows open"},
      {{"--version"}, false, 0, version, "", "the name and the version, the copyright, the licence, no warranty"},
      {{"--help"}, false, 0, usage, "", "the usage"},
      {{"-h"}, false, 0, usage, "", "the short form"},
      {{"-platform", "offscreen", "--help"}, false, 0, usage, "", "a Qt option's value is not taken for an option"},
      {{"-platform", "offscreen"}, true, 0, "", "", "Qt's option is left for Qt", {"-platform", "offscreen"}},
      {{"--style", "fusion", "-reverse"},
       true,
       0,
       "",
       "",
       "Qt's options with two dashes, and one without a value",
       {"--style", "fusion", "-reverse"}},
      {{"-style=fusion"}, true, 0, "", "", "the form with '=' as Qt documents it", {"-style", "fusion"}},
      {{"--platform=offscreen"}, true, 0, "", "", "the same form with two dashes", {"--platform", "offscreen"}},
      {{"-platform=offscreen:fontengine=freetype", "-stylesheet=vyr.qss"},
       true,
       0,
       "",
       "",
       "the value taken whole after the first '='",
       {"-platform", "offscreen:fontengine=freetype", "-stylesheet", "vyr.qss"}},
      {{"-qwindowtitle=Réseau", "-nograb", "-name", "vyr"},
       true,
       0,
       "",
       "",
       "Qt's window options and its X11 platform's",
       {"-qwindowtitle", "Réseau", "-nograb", "-name", "vyr"}},
      {{"--aide"}, false, 2, "", "vyrzek : option inconnue « --aide » ; vyrzek --help donne les options.\n",
       "an unknown option stops the program"},
      {{"--version=2"}, false, 2, "", "vyrzek : option inconnue « --version=2 » ; vyrzek --help donne les options.\n",
       "--version takes no value"},
      {{"-reverse=1"}, false, 2, "", "vyrzek : option inconnue « -reverse=1 » ; vyrzek --help donne les options.\n",
       "nor does a Qt option that stands alone"},
      {{"-fn", "Sans"}, false, 2, "", "vyrzek : option inconnue « -fn » ; vyrzek --help donne les options.\n",
       "an X11 option that Qt 6 no longer reads"},
      {{"reseau.dat"}, false, 2, "", "vyrzek : argument inconnu « reseau.dat » ; vyrzek --help donne les options.\n",
       "the program opens no file named on its command line"},
      {{"--bidon", "--help"}, false, 2, "", "vyrzek : option inconnue « --bidon » ; vyrzek --help donne les options.\n",
       "read in order: the unknown option comes first"},
      {{"-style"}, false, 2, "", "vyrzek : l'option -style attend une valeur ; vyrzek --help donne les options.\n",
       "Qt's option without its value"},
      {{"--platform="}, false, 2, "",
       "vyrzek : l'option --platform= attend une valeur ; vyrzek --help donne les options.\n",
       "an empty value after '=' would leave Qt without a platform"},
      // No display: Qt would abort with a core dump.
      {{}, false, kCodeSansEcran, "", sansEcran, "neither DISPLAY nor WAYLAND_DISPLAY", {}, kSansEcran},
      {{}, false, kCodeSansEcran, "", sansEcran, "an empty DISPLAY is none", {}, {"", "", "x11", ""}},
      {{"--version"}, false, 0, version, "", "--version needs no display", {}, kSansEcran},
      {{"--help"}, false, 0, usage, "", "nor does --help", {}, kSansEcran},
      {{"--bidon"}, false, 2, "", "vyrzek : option inconnue « --bidon » ; vyrzek --help donne les options.\n",
       "the wrong option said first", {}, kSansEcran},
      {{"-style", "fusion"}, false, kCodeSansEcran, "", sansEcran, "a style is no display", {}, kSansEcran},
      {{"-platform", "offscreen"},
       true,
       0,
       "",
       "",
       "a platform named on the command line",
       {"-platform", "offscreen"},
       kSansEcran},
      {{"--platform=offscreen"},
       true,
       0,
       "",
       "",
       "the same in the form with '='",
       {"--platform", "offscreen"},
       kSansEcran},
      {{}, true, 0, "", "", "a platform named by QT_QPA_PLATFORM", {}, {"", "", "", "offscreen"}},
      {{}, true, 0, "", "", "a Wayland display", {}, {"", "wayland-0", "", ""}},
      {{}, true, 0, "", "", "a Wayland session, whose display Qt finds itself", {}, {"", "", "wayland", ""}},
      {{"-display", ":1"}, true, 0, "", "", "an X display named on the command line", {"-display", ":1"}, kSansEcran},
  };
  // Each case is read on its own, and raison names the case when a check fails.
  for (const auto& c : cas) {
    const TLigneCommande l = LitLigneCommande(c.arguments, "2.3.4", c.ecran);
    EXPECT_EQ(l.Demarre, c.demarre) << c.raison;
    EXPECT_EQ(l.CodeSortie, c.code) << c.raison;
    // Only the start of standard output is compared, so a case states just the opening text it
    // requires.
    EXPECT_EQ(l.Sortie.substr(0, c.debutSortie.size()), c.debutSortie) << c.raison;
    // Output must be empty exactly when the case expects none, which the prefix check alone cannot
    // tell.
    EXPECT_EQ(l.Sortie.empty(), c.debutSortie.empty()) << c.raison;
    EXPECT_EQ(l.Erreur, c.erreur) << c.raison;
    // The '=' forms come back split at the first '=': "-platform=offscreen:fontengine=freetype"
    // gives "-platform" and "offscreen:fontengine=freetype".
    EXPECT_EQ(l.ArgumentsQt, c.pourQt) << c.raison;
  }
}

}  // namespace
