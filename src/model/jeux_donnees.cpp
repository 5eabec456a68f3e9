/*
 * Maps a set number from 1 to 7 onto the fixed table of bundled study areas, and builds the paths
 * of that set's node and arc files. DossierDonneesJeu picks the data directory by probing for the
 * set's node file, first in the directory in use and then in the installation's data folder.
 * CheminNoeudsJeu and DossierArcsJeu both start from that choice, so a set's node path and arc
 * folder always come from the same directory.
 */
#include "model/jeux_donnees.h"

#include <filesystem>
#include <system_error>

#include "model/modele.h"

namespace {

// The names agree with data/tools/genere_jeux_donnees.py, which makes them.
constexpr TJeuDonnees kJeux[kNbJeuxDonnees] = {
    {"Europe", 157, "n157eu.dat", "", "a157eu01.dat", "", ""},
    {"Europe, capitales et grandes villes", 67, "n067eu.dat", "eu067", "a067eu01.dat", "", ""},
    {"France, villes principales", 36, "n036fr.dat", "fr036", "a036fr01.dat", "", ""},
    {"Pays fictif", 508, "n508pf.dat", "pf508", "a508pf01.dat", "a508pf02.dat", ""},
    {"Département fictif", 321, "n321df.dat", "df321", "a321df01.dat", "", ""},
    {"Région fictive", 212, "n212rf.dat", "rf212", "a212rf01.dat", "a212rfh1.dat", "a212rfm1.dat"},
    {"Région fictive, agglomérations détaillées", 238, "n238rf.dat", "rf238", "a238rf01.dat", "a238rfh1.dat",
     "a238rfm1.dat"},
};

// The error_code overload turns a missing or unreadable path into false instead of an exception,
// and a directory also gives false.
bool Existe(const std::string& chemin) {
  std::error_code ec;
  return std::filesystem::is_regular_file(chemin, ec);
}

}  // namespace

// n must lie in 1..7, and set 1 is kJeux[0].
const TJeuDonnees& JeuDonnees(int n) { return kJeux[n - 1]; }

std::string LibelleJeuDonnees(int n) {
  const TJeuDonnees& j = JeuDonnees(n);
  // Set 3, for example, gives "France, villes principales (36 noeuds)".
  return std::string(j.Nom) + " (" + std::to_string(j.NbNoeuds) + " noeuds)";
}

std::string DossierDonneesJeu(const TModele& m, int n) {
  const std::string fichier = std::string("/noeuds/") + JeuDonnees(n).FichierNoeuds;
  if (!m.RepertoireDonnees.empty() && Existe(m.RepertoireDonnees + fichier)) return m.RepertoireDonnees;
  const std::string installation = m.Environnement.DossierInstallation + "/data";
  if (!m.Environnement.DossierInstallation.empty() && Existe(installation + fichier)) return installation;
  // Neither holds it: the data directory in use, so that the load names the
  // missing file where the user expects it.
  return m.RepertoireDonnees;
}

std::string CheminNoeudsJeu(const TModele& m, int n) {
  return DossierDonneesJeu(m, n) + "/noeuds/" + JeuDonnees(n).FichierNoeuds;
}

std::string DossierArcsJeu(const TModele& m, int n, const std::string& sousDossier) {
  std::string d = DossierDonneesJeu(m, n) + "/arcs";
  // An empty Dossier has a zero first character and adds nothing: set 1 gives "<dir>/arcs", and
  // set 2 with "base" gives "<dir>/arcs/eu067/base".
  if (*JeuDonnees(n).Dossier) d += std::string("/") + JeuDonnees(n).Dossier;
  if (!sousDossier.empty()) d += "/" + sousDossier;
  return d;
}
