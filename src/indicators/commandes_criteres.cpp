/*
 * Commands of accessibility under constraint: each computes into ValeursIndicateur and passes the
 * values to EcritEtOuvre, which writes them in the working folder and opens them. The destination
 * dialog shares its state through SelecNoeudsDest: the command clears Ok, shows the dialog
 * modally, and the Ok and Cancel handlers set Ok and hide it. The dialog's boxes map to the
 * destination flags through the member pointers of kCasesSelecNoeudsDest, so the flags and the
 * boxes cannot disagree.
 */
#include "indicators/commandes_criteres.h"

#include <vector>

#include "indicators/criteres_accessibilite.h"
#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"

namespace {

// Written to the working folder and opened in the editor; false when it
// could not be written (message shown by the writer).
bool EcritEtOuvre(TModele& m, const std::vector<double>& valeurs, const char* nom) {
  TCalculChemins& e = m.CalculChemins;
  // The path is stored before writing, so it names the file even if the write fails.
  e.FichierResultat = m.RepertoireTravail + "/" + nom;
  if (!EcritFichierNoeudVal(m, valeurs, e.FichierResultat)) return false;
  OuvreEditeurTexte(m, e.FichierResultat);
  return true;
}

void RespectCriteres(TModele& m) {
  SelectionneNoeudsCriteres(m);
  if (CalculeRespectCriteres(m)) EcritEtOuvre(m, m.CalculChemins.ValeursIndicateur, "NoeudVal.dat");
}

void NoeudLePlusProche(TModele& m) {
  TEtatSelecNoeudsDest& d = m.CriteresAccessibilite.SelecNoeudsDest;
  // Ok is cleared first so that closing the dialog by any other way counts as cancelling.
  d.Ok = false;
  d.Visible = true;
  // Without a modal display set, Ok stays false and the command stops.
  if (d.MontreModal) d.MontreModal();
  d.Visible = false;
  if (!d.Ok) return;
  SelectionneNoeudsDestination(m);
  if (CalculeAccesNoeudsDestination(m)) EcritEtOuvre(m, m.CalculChemins.ValeursIndicateur, "NoeudVal.dat");
}

}  // namespace

// "&Longueurs (50 km)" and "&Temps (45 min)": every kind of place, the
// values, then the kind of each node's nearest place, which stays the
// indicator's values.
void ValeursNodales(TModele& m, const char* valuation) {
  TCriteresAccessibilite& c = m.CriteresAccessibilite;
  // All four kinds are set, replacing the dialog's choices, and they stay set after the command.
  for (const TCaseDestination& k : kCasesSelecNoeudsDest) c.*k.Genre = true;
  SelectionneNoeudsDestination(m);
  m.Valuation = valuation;
  if (!CalculeAccesNoeudsDestination(m)) return;
  // The kinds file is written only when the values were computed and written.
  if (!EcritEtOuvre(m, m.CalculChemins.ValeursIndicateur, "NoeudVal.dat")) return;
  std::vector<double>& v = m.CalculChemins.ValeursIndicateur;
  // ValeursIndicateur is replaced by the classes, so after this command it holds the kinds, not
  // the values.
  v.assign(c.ClassesDestination.begin(), c.ClassesDestination.end());
  EcritEtOuvre(m, v, "CoulNVal.dat");
}

void ClicCaseSelecNoeudsDest(TModele& m, const std::string& nom, bool coche) {
  // The member pointer selects the flag; an unknown name changes nothing.
  for (const TCaseDestination& k : kCasesSelecNoeudsDest)
    if (nom == k.Nom) m.CriteresAccessibilite.*k.Genre = coche;
}

bool CaseSelecNoeudsDestCochee(const TModele& m, const std::string& nom) {
  for (const TCaseDestination& k : kCasesSelecNoeudsDest)
    if (nom == k.Nom) return m.CriteresAccessibilite.*k.Genre;
  // An unknown box reads as unticked.
  return false;
}

void SélecOk_Click(TModele& m) {
  m.CriteresAccessibilite.SelecNoeudsDest.Ok = true;
  m.CriteresAccessibilite.SelecNoeudsDest.Visible = false;
}

void SélecAnnule_Click(TModele& m) {
  m.CriteresAccessibilite.SelecNoeudsDest.Ok = false;
  m.CriteresAccessibilite.SelecNoeudsDest.Visible = false;
}

void InstalleCommandesCriteres(TModele& m) {
  m.Commandes.Definit("menRespectCritères", [&m] { RespectCriteres(m); });
  m.Commandes.Definit("menTormelLongueurs", [&m] { ValeursNodales(m, "Distance"); });
  m.Commandes.Definit("menTormelTemps", [&m] { ValeursNodales(m, "Temps"); });
  m.Commandes.Definit("menNoeudProche", [&m] { NoeudLePlusProche(m); });
}
