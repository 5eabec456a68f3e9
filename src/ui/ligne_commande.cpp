#include "ui/ligne_commande.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The options Qt 6 takes out of the command line itself on Linux, given with
// one dash or two: those of QCoreApplication, QGuiApplication and
// QApplication, and those of its X11 platform (-display, -name, -visual,
// -nograb, -dograb, and -geometry, -title, -icon for the -qwindow... ones).
// The valued ones take the next argument, or the text after "=".
constexpr std::array<std::string_view, 17> kOptionsQtAvecValeur = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet", "qmljsdebugger", "display",
    "name", "visual", "geometry", "title", "icon"};
constexpr std::array<std::string_view, 5> kOptionsQtSeules = {"reverse", "widgetcount", "testability", "nograb",
                                                              "dograb"};

bool Parmi(std::string_view nom, const auto& noms) { return std::find(noms.begin(), noms.end(), nom) != noms.end(); }

TLigneCommande Termine(int code, std::string sortie, std::string erreur) {
  return {false, code, std::move(sortie), std::move(erreur), {}};
}

std::string Refus(const std::string& quoi) { return "vyrzek : " + quoi + " ; vyrzek --help donne les options.\n"; }

// As free programs say it, in the program's language: who holds the
// copyright, under which licence, and that nothing is guaranteed.
std::string TexteVersion(std::string_view version) {
  return "VYRZEK " + std::string(version) +
         "\n"
         "Copyright (C) 2026 The VYRZEK developers\n"
         "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>\n"
         "Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.\n"
         "Il n'y a AUCUNE GARANTIE, dans la mesure permise par la loi.\n";
}

// Qt opens its X11 platform when DISPLAY is set, Wayland's when
// WAYLAND_DISPLAY is or the session is a Wayland one, and with neither it
// aborts with a core dump. A platform named on the command line or in
// QT_QPA_PLATFORM, or an X display named by -display, is the user's own
// choice, left to Qt.
bool EcranTrouve(const TEnvironnementEcran& e, bool plateformeChoisie, bool ecranNomme) {
  return plateformeChoisie || ecranNomme || !e.PlateformeQt.empty() || !e.Display.empty() ||
         !e.WaylandDisplay.empty() || e.TypeSession == "wayland";
}

}  // namespace

TLigneCommande LitLigneCommande(const std::vector<std::string>& arguments, std::string_view version,
                                const TEnvironnementEcran& ecran) {
  TLigneCommande l;
  bool plateformeChoisie = false, ecranNomme = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--help" || a == "-h")
      return Termine(0,
                     "Usage : vyrzek [--help] [--version] [options de Qt]\n"
                     "Aide à la décision en planification des transports : charge un réseau de\n"
                     "transport, calcule les chemins minimaux et en tire indicateurs et cartes.\n"
                     "\n"
                     "  -h, --help     affiche cette aide et quitte\n"
                     "      --version  affiche la version et la licence du programme et quitte\n"
                     "\n"
                     "Les options de Qt (-platform, -style, -geometry...), en -option valeur ou\n"
                     "-option=valeur, sont transmises aux fenêtres.\n"
                     "Sans écran : xvfb-run -a vyrzek, ou vyrzek -platform offscreen.\n"
                     "Réglages, données et résultats : voir man vyrzek.\n",
                     "");
    if (a == "--version") return Termine(0, TexteVersion(version), "");
    const std::size_t tirets = a.starts_with("--") ? 2 : a.starts_with("-") ? 1 : 0;
    std::string_view nom = std::string_view(a).substr(tirets);
    if (tirets == 0) nom = {};
    if (!nom.empty() && Parmi(nom, kOptionsQtSeules)) {
      l.ArgumentsQt.push_back(a);
      continue;
    }
    std::optional<std::string_view> valeurJointe;
    if (const std::size_t egal = nom.find('='); egal != std::string_view::npos) {
      valeurJointe = nom.substr(egal + 1);
      nom = nom.substr(0, egal);
    }
    if (!nom.empty() && Parmi(nom, kOptionsQtAvecValeur)) {
      std::string valeur;
      if (valeurJointe && !valeurJointe->empty())
        valeur = *valeurJointe;
      else if (!valeurJointe && i + 1 < arguments.size())
        valeur = arguments[++i];
      else
        return Termine(2, "", Refus("l'option " + a + " attend une valeur"));
      plateformeChoisie = plateformeChoisie || nom == "platform";
      ecranNomme = ecranNomme || nom == "display";
      l.ArgumentsQt.push_back(a.substr(0, tirets + nom.size()));
      l.ArgumentsQt.push_back(std::move(valeur));
      continue;
    }
    return Termine(2, "", Refus(std::string(tirets == 0 || a.size() == tirets ? "argument inconnu" : "option inconnue") +
                                " « " + a + " »"));
  }
  if (!EcranTrouve(ecran, plateformeChoisie, ecranNomme))
    return Termine(kCodeSansEcran, "",
                   "vyrzek : aucun écran pour les fenêtres, ni DISPLAY ni WAYLAND_DISPLAY ; sans écran, "
                   "xvfb-run -a vyrzek ou vyrzek -platform offscreen.\n");
  return l;
}
