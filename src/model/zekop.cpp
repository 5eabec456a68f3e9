/*
 * Handles the "Espaces de référence" dialog. Each click writes visibility flags in m.ZekOp, menu
 * states and the node and arc names in ConfigurationGraphe. Nothing is loaded while the dialog is
 * open. menNoeudsEtArcs_Click clears DonneesChargees and shows the dialog modally. Only if
 * "Lecture" set that flag does it call ChargeJeuChoisi, which checks both names and replaces the
 * graph. Sets 6 and 7 go through an extra frame, whose OK picks the sub-folder and arc file from
 * the missions and days-and-hours boxes.
 */
#include "model/zekop.h"

#include <string>

#include "display/disposition.h"
#include "display/redessin.h"
#include "model/chargement.h"
#include "model/commandes_fichiers.h"
#include "model/jeux_donnees.h"
#include "model/modele.h"
#include "model/modes.h"

namespace {

const char* const kSousDossierBase = "base";
const char* const kSousDossierHoraires = "horaires";
const char* const kSousDossierMissions = "missions";

// Only sets 6 and 7 get the regional frame; every other number is handled as a plain set.
bool EstRegional(int n) { return n == 6 || n == 7; }

// Every choice says what timetable data the graph brings, so that a base
// network never inherits the missions of an earlier choice.
void FixeHoraires(TModele& m, bool missions, bool joursEtHeures, const char* type) {
  m.ConfigurationGraphe.AvecMissions = missions ? "OUI" : "NON";
  m.ConfigurationGraphe.AvecJoursEtHeures = joursEtHeures ? "OUI" : "NON";
  m.AnalyseReseau.TypeHoraires = type;
}

void MontreCadreRegional(TModele& m, int n) {
  TEtatZekOp& z = m.ZekOp;
  // Hides the level and cancel controls while the frame waits for OkTC_Click or AnnulTC_Click,
  // which show them again.
  z.NiveaunVisible = false;
  z.AnnulerVisible = false;
  z.InfoRegion = std::string(JeuDonnees(n).Nom) +
                 " : vous pouvez intégrer dès à présent les missions ferroviaires ainsi que les jours et heures de "
                 "circulation des trains...";
  z.InfoRegionVisible = true;
  z.CochoplectVisible = true;
}

}  // namespace

void JeuDonnees_Click(TModele& m, int n) {
  TEtatZekOp& z = m.ZekOp;
  // Kept because OkTC_Click reads it later to tell set 6 from set 7.
  z.JeuDonnees = n;
  InitialiseModes(m);
  if (EstRegional(n)) {
    MontreCadreRegional(m, n);
    // Set 6 hides "Lecture" until OkTC_Click shows it again; set 7 leaves it as it was.
    if (n == 6) z.LectFichVisible = false;
    m.Menus.Active("menZooms", true);
    // Only set 6 enables the nodal zoom menu, only set 7 the inverse one, and multinodal is off
    // for both.
    m.Menus.Active("menNodal", n == 6);
    m.Menus.Active("menNodalInv", n == 7);
    m.Menus.Active("menMultinodal", false);
    return;
  }
  // Plain sets carry no timetable data. Both paths are named directly, so "Lecture" can load
  // without any chooser.
  FixeHoraires(m, false, false, "Base");
  m.ConfigurationGraphe.FichierNoeudsACharger = CheminNoeudsJeu(m, n);
  m.ConfigurationGraphe.FichierArcsACharger = DossierArcsJeu(m, n) + "/" + JeuDonnees(n).FichierArcs;
  z.LectFichVisible = true;
  m.Menus.Active("menZooms", true);
  m.Menus.Active("menMultinodal", true);
  // Only set 4 switches both nodal menus off; the other plain sets leave them as earlier choices
  // set them.
  if (n == 4) {
    m.Menus.Active("menNodalInv", false);
    m.Menus.Active("menNodal", false);
  }
}

void JeuDonnees_Event10(TModele& m, int n) {
  if (EstRegional(n)) {
    MontreCadreRegional(m, n);
    return;
  }
  const TJeuDonnees& j = JeuDonnees(n);
  std::string& arcs = m.ConfigurationGraphe.FichierArcsACharger;
  // Set 4 proposes its second arc file and sets 1 to 5 otherwise the usual one; the chooser may
  // then replace the name.
  arcs = n == 4 ? j.FichierArcs2 : j.FichierArcs;
  ChoisitFichierArcs(m, arcs, DossierArcsJeu(m, n));
}

void Cochmissions_Click(TModele& m, bool coche) {
  TEtatZekOp& z = m.ZekOp;
  z.Cochmissions = coche;
  z.CochJHVisible = coche;
  // Unticking missions also unticks days and hours, so OkTC_Click never sees CochJH without
  // Cochmissions.
  if (!coche) z.CochJH = false;
}

void CochJH_Click(TModele& m, bool coche) { m.ZekOp.CochJH = coche; }

void OkTC_Click(TModele& m) {
  TEtatZekOp& z = m.ZekOp;
  // Any stored set other than 6 is read as 7.
  const int n = z.JeuDonnees == 6 ? 6 : 7;
  const TJeuDonnees& j = JeuDonnees(n);
  const char* sousDossier = kSousDossierBase;
  const char* fichier = j.FichierArcs;
  // Missions unticked gives the "base" folder, FichierArcs and "Base". Missions with days and
  // hours gives "horaires", FichierArcs2 and "JoursEtHeures". Missions alone gives "missions",
  // FichierMissions and "Missions".
  if (!z.Cochmissions) {
    FixeHoraires(m, false, false, "Base");
  } else if (z.CochJH) {
    sousDossier = kSousDossierHoraires;
    fichier = j.FichierArcs2;
    FixeHoraires(m, true, true, "JoursEtHeures");
  } else {
    sousDossier = kSousDossierMissions;
    fichier = j.FichierMissions;
    FixeHoraires(m, true, false, "Missions");
  }
  std::string& arcs = m.ConfigurationGraphe.FichierArcsACharger;
  arcs = fichier;
  // The arc name is set first so the chooser proposes it in the chosen sub-folder. The node path
  // comes from the set itself.
  ChoisitFichierArcs(m, arcs, DossierArcsJeu(m, n, sousDossier));
  m.ConfigurationGraphe.FichierNoeudsACharger = CheminNoeudsJeu(m, n);
  z.NiveaunVisible = true;
  z.AnnulerVisible = true;
  z.LectFichVisible = true;
  z.InfoRegionVisible = false;
  z.CochoplectVisible = false;
}

void AnnulTC_Click(TModele& m) {
  TEtatZekOp& z = m.ZekOp;
  z.InfoRegionVisible = false;
  z.CochoplectVisible = false;
  z.NiveaunVisible = true;
  z.AnnulerVisible = true;
}

void TousFichiers_Click(TModele& m) {
  TEtatZekOp& z = m.ZekOp;
  z.JeuDonnees = kTousFichiers;
  InitialiseModes(m);
  FixeHoraires(m, false, false, "Base");
  // EstChoisi treats "*.dat" as not chosen, so "Lecture" without picking files loads nothing and
  // reports the missing nodes.
  m.ConfigurationGraphe.FichierNoeudsACharger = "*.dat";
  m.ConfigurationGraphe.FichierArcsACharger = "*.dat";
  z.ChoixFormatFichiersVisible = true;
  // No layout chosen yet, so that either click asks for the files.
  z.FormatFich95 = false;
  z.FormatFich93 = false;
  m.Menus.Active("menZooms", false);
}

void FormatFich95_Click(TModele& m) {
  TEtatZekOp& z = m.ZekOp;
  z.FormatFich95 = true;
  z.FormatFich93 = false;
  // The 95 layout asks for nodes then arcs in the usual folders. The 93 layout below asks for arcs
  // first, in its own folders.
  ChoisitFichierNoeuds(m, m.ConfigurationGraphe.FichierNoeudsACharger, m.RepertoireNoeuds);
  ChoisitFichierArcs(m, m.ConfigurationGraphe.FichierArcsACharger, m.RepertoireArcs);
  z.LectFichVisible = true;
}

void FormatFich93_Click(TModele& m) {
  TEtatZekOp& z = m.ZekOp;
  z.FormatFich93 = true;
  z.FormatFich95 = false;
  ChoisitFichierArcs(m, m.ConfigurationGraphe.FichierArcsACharger, m.AnalyseReseau.RepertoireArcs93);
  ChoisitFichierNoeuds(m, m.ConfigurationGraphe.FichierNoeudsACharger, m.AnalyseReseau.RepertoireNoeuds93);
  z.LectFichVisible = true;
}

void ZekOp_LectFich_Click(TModele& m) {
  m.Affichage.Fenetre.Rafraichit();
  // This is the flag menNoeudsEtArcs_Click reads once the modal dialog returns.
  m.DonneesChargees = true;
  for (const char* item : {"menReseaux", "menTestValiditéFichiers", "menNodalité"}) m.Menus.Active(item, true);
  m.Dialogues.Reseaux.ResOkVisible = false;
  m.ZekOp.Visible = false;
}

void ZekOp_Annuler_Click(TModele& m) {
  // DonneesChargees stays false, so closing by "Annuler" loads nothing.
  m.ZekOp.Visible = false;
  m.Menus.Active("menZooms", false);
}

namespace {

// Both an empty name and the "*.dat" wildcard mean no file was picked.
bool EstChoisi(const std::string& nom) { return !nom.empty() && nom != "*.dat"; }

}  // namespace

void menNoeudsEtArcs_Click(TModele& m) {
  TEtatZekOp& z = m.ZekOp;
  // Only this showing's "Lecture" asks for a load: an earlier load's flag
  // would otherwise reload the graph from its files after "Annuler".
  m.DonneesChargees = false;
  z.Visible = true;
  // With no MontreModal installed, Visible is set and cleared at once and DonneesChargees stays
  // false, so nothing loads.
  if (z.MontreModal) z.MontreModal();
  z.Visible = false;
  if (m.DonneesChargees) ChargeJeuChoisi(m);
}

bool ChargeJeuChoisi(TModele& m) {
  const TConfigurationGraphe& c = m.ConfigurationGraphe;
  // Nodes are checked first: with both names missing, the message names only the nodes.
  const char* manque = !EstChoisi(c.FichierNoeudsACharger) ? "des noeuds"
                       : !EstChoisi(c.FichierArcsACharger) ? "des arcs"
                                                           : nullptr;
  if (manque) {
    m.Message = std::string("Aucun fichier ") + manque + " n'a été choisi : le graphe n'est pas chargé.";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Espaces de référence");
    return false;
  }
  // On a failed replacement, the images are kept and the map is not redrawn.
  if (!RemplaceGraphe(m, c.FichierNoeudsACharger, c.FichierArcsACharger)) return false;
  EffaceImages(m);
  RedessineCarte(m);
  return true;
}

// The lambda holds m by reference, so m must outlive the command it defines.
void InstalleCommandesZekOp(TModele& m) { m.Commandes.Definit("menNoeudsEtArcs", [&m] { menNoeudsEtArcs_Click(m); }); }
