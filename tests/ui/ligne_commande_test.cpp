// The command line as the program reads it before any window exists.
#include "ui/ligne_commande.h"

#include <gtest/gtest.h>

namespace {

TEST(LitLigneCommande, ReponseOuDemarrage) {
  const std::string usage = "Usage : vyrzek [--help] [--version] [options de Qt]\n";
  const struct {
    std::vector<std::string> arguments;
    bool demarre;
    int code;
    std::string debutSortie, erreur;
    const char* raison;
  } cas[] = {
      {{}, true, 0, "", "", "no argument: the windows open"},
      {{"--version"}, false, 0, "VYRZEK 2.3.4\n", "", "the name and the version given, and nothing else"},
      {{"--help"}, false, 0, usage, "", "the usage"},
      {{"-h"}, false, 0, usage, "", "the short form"},
      {{"-platform", "offscreen", "--help"}, false, 0, usage, "", "a Qt option's value is not taken for an option"},
      {{"-platform", "offscreen"}, true, 0, "", "", "Qt's option is left for Qt"},
      {{"--style", "fusion", "-reverse"}, true, 0, "", "", "Qt's options with two dashes, and one without a value"},
      {{"--aide"}, false, 2, "", "vyrzek : option inconnue « --aide » ; vyrzek --help donne les options.\n",
       "an unknown option stops the program"},
      {{"--version=2"}, false, 2, "", "vyrzek : option inconnue « --version=2 » ; vyrzek --help donne les options.\n",
       "--version takes no value"},
      {{"reseau.dat"}, false, 2, "", "vyrzek : argument inconnu « reseau.dat » ; vyrzek --help donne les options.\n",
       "the program opens no file named on its command line"},
      {{"--bidon", "--help"}, false, 2, "", "vyrzek : option inconnue « --bidon » ; vyrzek --help donne les options.\n",
       "read in order: the unknown option comes first"},
      {{"-style"}, false, 2, "", "vyrzek : l'option -style attend une valeur ; vyrzek --help donne les options.\n",
       "Qt's option without its value"},
  };
  for (const auto& c : cas) {
    const TLigneCommande l = LitLigneCommande(c.arguments, "2.3.4");
    EXPECT_EQ(l.Demarre, c.demarre) << c.raison;
    EXPECT_EQ(l.CodeSortie, c.code) << c.raison;
    EXPECT_EQ(l.Sortie.substr(0, c.debutSortie.size()), c.debutSortie) << c.raison;
    EXPECT_EQ(l.Sortie.empty(), c.debutSortie.empty()) << c.raison;
    EXPECT_EQ(l.Erreur, c.erreur) << c.raison;
  }
}

}  // namespace
