#include "ui/ligne_commande.h"

#include <algorithm>
#include <array>

namespace {

// Qt's documented options, which QApplication takes out of the command line
// itself, given with one dash or two; the valued ones take the next argument.
constexpr std::array<std::string_view, 12> kOptionsQtAvecValeur = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet", "display", "geometry"};
constexpr std::array<std::string_view, 2> kOptionsQtSeules = {"reverse", "widgetcount"};

bool Parmi(std::string_view nom, const auto& noms) { return std::find(noms.begin(), noms.end(), nom) != noms.end(); }

TLigneCommande Termine(int code, std::string sortie, std::string erreur) {
  return {false, code, std::move(sortie), std::move(erreur)};
}

}  // namespace

TLigneCommande LitLigneCommande(const std::vector<std::string>& arguments, std::string_view version) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--help" || a == "-h")
      return Termine(0,
                     "Usage : vyrzek [--help] [--version] [options de Qt]\n"
                     "Aide à la décision en planification des transports : charge un réseau de\n"
                     "transport, calcule les chemins minimaux et en tire indicateurs et cartes.\n"
                     "\n"
                     "  -h, --help     affiche cette aide et quitte\n"
                     "      --version  affiche le nom et la version du programme et quitte\n"
                     "\n"
                     "Les options de Qt (-platform, -style, -geometry...) sont transmises aux fenêtres.\n"
                     "Réglages, données et résultats : voir man vyrzek.\n",
                     "");
    if (a == "--version") return Termine(0, "VYRZEK " + std::string(version) + "\n", "");
    std::string_view nom = a;
    if (nom.starts_with("--"))
      nom.remove_prefix(2);
    else if (nom.starts_with("-"))
      nom.remove_prefix(1);
    else
      nom = {};
    if (!nom.empty() && Parmi(nom, kOptionsQtAvecValeur)) {
      if (i + 1 < arguments.size()) {
        ++i;
        continue;
      }
      return Termine(2, "", "vyrzek : l'option " + a + " attend une valeur ; vyrzek --help donne les options.\n");
    }
    if (!nom.empty() && Parmi(nom, kOptionsQtSeules)) continue;
    return Termine(2, "", "vyrzek : " + std::string(nom.empty() ? "argument inconnu" : "option inconnue") + " « " + a +
                              " » ; vyrzek --help donne les options.\n");
  }
  return {};
}
