/*
 * Computes distances travelled. Each gravity flow is multiplied by the value of its shortest path
 * into a dense matrix, which is then summed per destination column and per origin row into whole
 * totals. LanceDistancesParcourues builds the matrix, then does the destination side, then the
 * origin side, as the DistOp dialog state asks; if the destination file fails, the origin side is
 * skipped. The parallel forms keep each total's additions in the same order as the Simple forms,
 * so the step-by-step rounding gives the same totals.
 */
#include "indicators/distances_parcourues.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "indicators/commandes_gravite.h"
#include "indicators/gravite_fichiers.h"
#include "indicators/gravite_rapide.h"
#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "platform/fichier_sortie.h"
#include "platform/texte.h"

namespace {

// All the state of this file lives in m.Gravite.Distances.
TDistancesParcourues& Etat(TModele& m) { return m.Gravite.Distances; }

// Each step rounds to the nearest integer, a half to the even one, as the
// totals were always kept whole.
int64_t Ajoute(int64_t total, float valeur) {
  // For example, 10 + 2.5 gives 12, and 10 + 3.5 gives 14.
  return static_cast<int64_t>(std::nearbyint(static_cast<double>(total) + static_cast<double>(valeur)));
}

// The total is right-aligned in 12 characters: 4250 gets eight leading blanks, while a longer
// number is kept whole and widens the line.
std::string LigneDistance(const TModele& m, int32_t k, int64_t total) {
  const TNoeud& n = m.Noeuds[k];
  std::string valeur = std::to_string(total);
  if (valeur.size() < 12) valeur.insert(0, 12 - valeur.size(), ' ');
  return " " + ChampCodeGravite(n.Code, m.Environnement.SeparateurDecimal) + valeur + "   " + TexteFixe(n.Nom, 50);
}

// Each line is converted to Windows-1252 and ended with CR LF, for the stream overloads.
void VersFlux(const TModele& m, const std::vector<int64_t>& totaux, std::ostream& sortie) {
  for (int32_t k = 1; k <= m.NbNoeuds; ++k) {
    const std::string ligne = LigneDistance(m, k, totaux[k]);
    sortie << Utf8VersCp1252(ligne) << "\r\n";
  }
}

// Both a failed open and a failed finish are reported through SignaleEchecEcriture, whose answer
// is returned.
bool VersFichier(TModele& m, const std::vector<int64_t>& totaux, const std::string& chemin) {
  TFichierSortie f(chemin);
  if (!f.Ouvert()) return SignaleEchecEcriture(m, chemin, f.Raison());
  for (int32_t k = 1; k <= m.NbNoeuds; ++k) f.Ligne(LigneDistance(m, k, totaux[k]));
  if (!f.Termine()) return SignaleEchecEcriture(m, chemin, f.Raison());
  return true;
}

// Written into the folder of the side (made when missing), then opened when
// its box is ticked.
bool EcritCote(TModele& m, const std::string& repertoire, const std::string& fichier, bool ecran,
               bool (*ecrivain)(TModele&, const std::string&)) {
  // Nothing is written when the folder cannot be prepared, and the editor is opened only after a
  // successful write.
  if (!PrepareDossierEcriture(m, repertoire)) return false;
  const std::string chemin = repertoire + "/" + fichier;
  if (!ecrivain(m, chemin)) return false;
  if (ecran) {
    OuvreEditeurTexte(m, chemin);
    m.Plateforme.TraiteEvenementsAffichage();
  }
  return true;
}

// DP(i, j) = F(i, j) × D(i, j) for the row of origin i.
void ProduitsLigne(TModele& m, int32_t i) {
  const auto n = static_cast<std::size_t>(m.NbNoeuds);
  const auto& f = m.Gravite.Resultats.MatFluxGravitaires;
  const auto& d = m.Chemins.CheMin;
  TMatriceDense<float>& dp = Etat(m).MatDistancesParcourues;
  for (std::size_t j = 1; j <= n; ++j)
    dp(i, j) = static_cast<float>(static_cast<double>(f(i, j)) * d(i, j).Valeur);
}

// Adds row i left to right, rounding after each step through Ajoute.
int64_t SommeLigne(const TMatriceDense<float>& dp, int32_t i, int32_t n) {
  int64_t t = 0;
  for (int32_t j = 1; j <= n; ++j) t = Ajoute(t, dp(i, j));
  return t;
}

// The grand total of the destination totals, shown when Distot is ticked.
void TotaliseDestinations(TModele& m) {
  TDistancesParcourues& e = Etat(m);
  int64_t total = 0;
  // Index 0 is unused. The entries are already whole, so they are added without rounding.
  for (std::size_t j = 1; j < e.DistancesParDestination.size(); ++j) total += e.DistancesParDestination[j];
  e.TotalDestinations = total;
  if (e.DistOp.Distot) {
    // The title is the total as Str writes it: a blank stands for the sign of
    // a number that is not negative.
    const std::string titre = (total >= 0 ? " " : "") + std::to_string(total);
    m.Plateforme.MsgBox("Total des distances parcourues", TBoutons::OK, TIcone::Information, titre);
  }
}

}  // namespace

// Both sides default to the "dist" subfolder of RepertoireNoeudVal, and the dialog options go back
// to TEtatDistOp's defaults.
void InitialiseOptionsDistance(TModele& m) {
  TDistancesParcourues& d = Etat(m);
  d.RepertoireDistDest = d.RepertoireDistOrig = m.RepertoireNoeudVal + "/dist";
  d.FichierDistDest = "DistDest.dat";
  d.FichierDistOrig = "DistOrig.dat";
  d.DistOp = TEtatDistOp{};
}

// Each Oui/Non pair sets both the side's choice and its active flag. Command3D3 hides the dialog
// and enables the start menu. Command3D4 chooses both sides with their screens on and the grand
// total off. Other names do nothing.
void ClicDistOp(TModele& m, const std::string& controle) {
  TEtatDistOp& o = Etat(m).DistOp;
  if (controle == "NonOrig" || controle == "OuiOrig") {
    o.OuiOrig = o.ActifsOrig = controle == "OuiOrig";
  } else if (controle == "NonDest" || controle == "OuiDest") {
    o.OuiDest = o.ActifsDest = controle == "OuiDest";
  } else if (controle == "Command3D3") {
    o.Visible = false;
    m.Menus.Active("menDémarrageDistance", true);
  } else if (controle == "Command3D4") {
    ClicDistOp(m, "OuiOrig");
    ClicDistOp(m, "OuiDest");
    o.EcranOrig = o.EcranDest = true;
    o.Distot = false;
  }
}

void CocheDistOp(TModele& m, const std::string& controle, bool coche) {
  TEtatDistOp& o = Etat(m).DistOp;
  if (controle == "EcranOrig") o.EcranOrig = coche;
  if (controle == "EcranDest") o.EcranDest = coche;
  if (controle == "Distot") o.Distot = coche;
}

// Command3D1 is the origin side and Command3D2 the destination side; any other name returns. Only
// the file name of the choice is kept, so the file is still written into the side's folder. A
// cancel or an empty path keeps the former name.
void BoutonFichierDistOp(TModele& m, const std::string& bouton) {
  TDistancesParcourues& d = Etat(m);
  const bool origine = bouton == "Command3D1";
  if (!origine && bouton != "Command3D2") return;
  const std::string& repertoire = origine ? d.RepertoireDistOrig : d.RepertoireDistDest;
  std::string& fichier = origine ? d.FichierDistOrig : d.FichierDistDest;
  if (!PrepareDossierEcriture(m, repertoire)) return;
  TChoixFichier choix;
  choix.dossier = repertoire;
  choix.filtres = {{"Tous fichiers(*.*)", "*.*"}, {"Data(*.dat)", "*.dat"}};
  choix.filtreChoisi = 1;
  choix.nomParDefaut = fichier;
  const auto chemin = m.Plateforme.ChoisitFichierOuvrir(choix);
  if (!chemin || chemin->empty()) return;
  fichier = std::filesystem::path(*chemin).filename().string();
}

void menOptionsDistance_Click(TModele& m) { Etat(m).DistOp.Visible = true; }

void CalculeDistancesParcourues(TModele& m) {
  Etat(m).MatDistancesParcourues.Dimensionne(static_cast<std::size_t>(m.NbNoeuds), 0.0f);
  // Each row is written by a single task, so no two tasks touch the same element.
  PourLesLignesGravite(m.NbNoeuds, [&m](int32_t i, int) { ProduitsLigne(m, i); });
}

void CalculeDistancesParDestination(TModele& m) {
  TDistancesParcourues& e = Etat(m);
  const int32_t n = m.NbNoeuds;
  const TMatriceDense<float>& dp = e.MatDistancesParcourues;
  std::vector<int64_t>& t = e.DistancesParDestination;
  // Sized n + 1 and zeroed before the bands add into it, since index j is addressed directly.
  t.assign(static_cast<std::size_t>(n) + 1, 0);
  // Each thread takes a band of columns and walks it row by row: every
  // column still adds its origins in their order.
  PourLesTranchesGravite(n, 64, [&](int32_t debut, int32_t fin) {
    for (int32_t i = 1; i <= n; ++i)
      for (int32_t j = debut; j < fin; ++j) t[j] = Ajoute(t[j], dp(i, j));
  });
  TotaliseDestinations(m);
}

// Each origin's total is the rounded row sum, one row per task.
void CalculeDistancesParOrigine(TModele& m) {
  TDistancesParcourues& e = Etat(m);
  const int32_t n = m.NbNoeuds;
  const TMatriceDense<float>& dp = e.MatDistancesParcourues;
  e.DistancesParOrigine.assign(static_cast<std::size_t>(n) + 1, 0);
  PourLesLignesGravite(n, [&](int32_t i, int) { e.DistancesParOrigine[i] = SommeLigne(dp, i, n); });
}

// Sequential reference for CalculeDistancesParcourues.
void CalculeDistancesParcouruesSimple(TModele& m) {
  Etat(m).MatDistancesParcourues.Dimensionne(static_cast<std::size_t>(m.NbNoeuds), 0.0f);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) ProduitsLigne(m, i);
}

// Sequential reference: column by column, origins in order, with the same rounding as the banded
// form.
void CalculeDistancesParDestinationSimple(TModele& m) {
  TDistancesParcourues& e = Etat(m);
  const auto n = static_cast<std::size_t>(m.NbNoeuds);
  const TMatriceDense<float>& dp = e.MatDistancesParcourues;
  e.DistancesParDestination.assign(n + 1, 0);
  for (std::size_t j = 1; j <= n; ++j) {
    int64_t t = 0;
    for (std::size_t i = 1; i <= n; ++i) t = Ajoute(t, dp(i, j));
    e.DistancesParDestination[j] = t;
  }
  TotaliseDestinations(m);
}

void CalculeDistancesParOrigineSimple(TModele& m) {
  TDistancesParcourues& e = Etat(m);
  const int32_t n = m.NbNoeuds;
  e.DistancesParOrigine.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int32_t i = 1; i <= n; ++i) e.DistancesParOrigine[i] = SommeLigne(e.MatDistancesParcourues, i, n);
}

// The stream forms report nothing; the path forms report a failure and return false.
void EcritFichierDistDest(const TModele& m, std::ostream& s) { VersFlux(m, m.Gravite.Distances.DistancesParDestination, s); }
void EcritFichierDistOrig(const TModele& m, std::ostream& s) { VersFlux(m, m.Gravite.Distances.DistancesParOrigine, s); }
bool EcritFichierDistDest(TModele& m, const std::string& chemin) {
  return VersFichier(m, m.Gravite.Distances.DistancesParDestination, chemin);
}
bool EcritFichierDistOrig(TModele& m, const std::string& chemin) {
  return VersFichier(m, m.Gravite.Distances.DistancesParOrigine, chemin);
}

void LanceDistancesParcourues(TModele& m) {
  TDistancesParcourues& e = Etat(m);
  const TEtatDistOp& o = e.DistOp;
  // The matrix is built even when neither side is chosen. An origin write failure is reported by
  // EcritCote but ignored here.
  CalculeDistancesParcourues(m);
  if (o.OuiDest) {
    CalculeDistancesParDestination(m);
    if (!EcritCote(m, e.RepertoireDistDest, e.FichierDistDest, o.EcranDest, EcritFichierDistDest)) return;
  }
  if (o.OuiOrig) {
    CalculeDistancesParOrigine(m);
    EcritCote(m, e.RepertoireDistOrig, e.FichierDistOrig, o.EcranOrig, EcritFichierDistOrig);
  }
}
