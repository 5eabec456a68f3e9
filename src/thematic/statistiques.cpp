/*
 * Handlers of the statistics dialog, all sharing the TEtatStatistiques held in
 * m.Valeurs.Statistiques. The form's own callbacks (Cree, Montre, Masque, Actualise) are optional
 * and called only when set. AfficheStatistiques runs Charge once, guarded by the Charge flag, then
 * fills the boxes and shows the form. Node options recompute the node values and draw strips of
 * type 4. Arc options draw strips of type 2 from arc file 1 or 2. The scale is read back from the
 * Ech box both on showing and on closing.
 */
#include "thematic/statistiques.h"

#include <algorithm>

#include "display/enregistre_image.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "platform/texte.h"
#include "thematic/bandes_statistiques.h"
#include "thematic/classes_statistiques.h"
#include "thematic/differences_arcs_valeurs.h"
#include "thematic/lecture_valeurs.h"
#include "thematic/ouverture_valeurs.h"
#include "thematic/ronds.h"
#include "thematic/valeurs_manquantes.h"
#include "thematic/valeurs_noeuds.h"

namespace {

TEtatStatistiques& EtatStatistiques(TModele& m) { return m.Valeurs.Statistiques; }

void ActualiseStatistiques(TModele& m) {
  if (EtatStatistiques(m).Services.Actualise) EtatStatistiques(m).Services.Actualise();
}

// First use of the form: its boxes from the shared state, then the node strips.
void Charge(TModele& m) {
  TEtatStatistiques& st = EtatStatistiques(m);
  // The flag is set before the form is built, so later calls to AfficheStatistiques skip this
  // step.
  st.Charge = true;
  if (st.Services.Cree) st.Services.Cree();
  st.Text3 = m.FichierNoeudVal1;
  st.Text4 = m.FichierNoeudVal2;
  EcritText5(m, StrDouble(m.Affichage.NbClasses));
  DessineDistributionNoeuds(m);
  DessineClasses(m);
}

void StripsArcs(TModele& m, int fichier) {
  // Type 2 marks arc strips. Any number other than 1 draws file 2.
  EtatStatistiques(m).TypeGraphe = 2;
  if (fichier == 1)
    DessineDistributionArcVal1(m);
  else
    DessineDistributionArcVal2(m);
  DessineClasses(m);
}

// A reading step of the arc-value files; its failure is told and the next
// step follows.
template <class F>
void EtapeLectureArcs(TModele& m, int numero, F etape) {
  // Each step catches its own failure, so a failed file 1 still lets file 2 be read and indexed.
  try {
    etape();
  } catch (const std::exception&) {
    m.Message = "Erreur dans la lecture du fichier code-code-valeur numéro " + std::to_string(numero);
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
  }
}

}  // namespace

void AfficheStatistiques(TModele& m) {
  TEtatStatistiques& st = EtatStatistiques(m);
  if (!st.Charge) Charge(m);
  st.Text3 = m.FichierNoeudVal1;
  st.Text4 = m.FichierNoeudVal2;
  m.Menus.FixeCaption("menFichierCodeValeur1", "Numéro &1 (état final : " + m.FichierNoeudVal1 + ")...");
  m.Menus.FixeCaption("menFichierCodeValeur2", "Numéro &2 (état initial : " + m.FichierNoeudVal2 + ")...");
  EcritText5(m, StrDouble(m.Affichage.NbClasses));
  EcritEch(m, TexteNombre(m.Affichage.EchelleGraphique));
  st.Visible = true;
  ActualiseStatistiques(m);
  if (st.Services.Montre) st.Services.Montre();
  // The model keeps the number found at the head of the Ech box after the form is shown, not the
  // value EcritEch wrote.
  double ech = 0;
  NombreEnTete(m.Affichage.Statistiques.Ech, ech);
  m.Affichage.EchelleGraphique = ech;
  m.Menus.Active("menExploration", true);
  // The files stay in memory across loads: values of another network would
  // pass for results of this one.
  SignaleValeursNoeudsEtrangeres(m);
}

void SSTab1_Click(TModele& m, int onglet) {
  TEtatStatistiques& st = EtatStatistiques(m);
  // Any tab other than 0 counts as the arc tab. The map preview, iso-count button and value labels
  // show only on the node tab.
  st.SSTab1 = onglet == 0 ? 0 : 1;
  const bool noeuds = st.SSTab1 == 0;
  st.CocheApercuCarteVisible = st.btnIsoEffectifsVisible = st.CocheAffValNumVisible = noeuds;
  Text5_Change(m);
}

void OptionNoeuds_Click(TModele& m, const std::string& option) {
  // Maps each option control to the key given to CalculeValeursNoeuds and DimensionneRonds. An
  // unknown option returns with the state unchanged.
  static const std::pair<const char*, const char*> kCles[] = {{"Option3D1", "Valeur1"},
                                                              {"Option3D2", "Valeur2"},
                                                              {"Multiplication", "Multiplication"},
                                                              {"DiffAbs", "Différences absolues"},
                                                              {"DiffRelat", "Différences relatives"}};
  const auto it = std::find_if(std::begin(kCles), std::end(kCles), [&](const auto& c) { return option == c.first; });
  if (it == std::end(kCles)) return;
  TEtatStatistiques& st = EtatStatistiques(m);
  st.OptionNoeuds = option;
  // The class strip follows the values now on the nodes.
  st.ArcVale1 = st.ArcVale2 = false;
  TSablier sablier(m.Plateforme);
  st.TypeGraphe = 4;
  CalculeValeursNoeuds(m, it->second);
  TrieValeursNoeuds(m);
  DimensionneRonds(m, it->second);
  DessineDistributionNoeuds(m);
  DessineClasses(m);
}

void ArcVale_Click(TModele& m, int fichier) {
  TEtatStatistiques& st = EtatStatistiques(m);
  // The two arc ticks exclude each other, and clearing OptionNoeuds leaves no node option
  // selected.
  st.ArcVale1 = fichier == 1;
  st.ArcVale2 = fichier != 1;
  st.OptionNoeuds.clear();
  TSablier sablier(m.Plateforme);
  StripsArcs(m, fichier);
}

void Command3D4_Click(TModele& m) {
  TSablier sablier(m.Plateforme);
  // The strips are redrawn as for arc file 1.
  CalculeDifferenceAbsolueArcVal(m);
  StripsArcs(m, 1);
}

void Command3D5_Click(TModele& m) {
  TSablier sablier(m.Plateforme);
  CalculeDifferenceRelativeArcVal(m);
  StripsArcs(m, 1);
}

void R_Click(TModele& m) {
  // The order matters: each file is read before it is indexed, file 1 before file 2. Failures are
  // numbered by file.
  EtapeLectureArcs(m, 1, [&] { LitFichierArcValeur1(m, m.FichierArcVal1); });
  EtapeLectureArcs(m, 1, [&] { IndexeArcVal1(m); });
  EtapeLectureArcs(m, 2, [&] { LitFichierArcValeur2(m, m.FichierArcVal2); });
  EtapeLectureArcs(m, 2, [&] { IndexeArcVal2(m); });
}

void Command3D2_Click(TModele& m) {
  // The path comes from the Text3 box. A missing file returns before anything is cleared.
  m.FichierNoeudVal1 = EtatStatistiques(m).Text3;
  if (!ExisteFichier(m, m.FichierNoeudVal1)) return;
  TSablier sablier(m.Plateforme);
  VideValeursNoeuds(m);
  // A failed reading still leads to the redraw.
  try {
    LitFichierNoeudValeur1(m, m.FichierNoeudVal1);
  } catch (const std::exception&) {
  }
  SignaleValeursNoeudsEtrangeres(m);
  CalculeValeursNoeuds(m, "Valeur1");
  TrieValeursNoeuds(m);
  DimensionneRonds(m, "Valeur1");
  // The bitmap is whitened, so the circles are drawn alone.
  if (m.Affichage.Ima) m.Affichage.Ima->Efface(RGB(255, 255, 255));
  AfficheRonds(m, "Valeur1");
}

void FusionneFichiers_Click(TModele& m) {
  TValeurs& v = m.Valeurs;
  // Merging is on only for this one reading. Record k of the new file keeps the lower of its value
  // and the old Valeur1, by position and not by code: 12 then 9 gives 9, 12 then 15 stays 12.
  v.FusionValeurs = true;
  try {
    TChoixFichier choix;
    choix.dossier = DossierDeDepart(m, m.RepertoireNoeudVal);
    choix.filtres = {{"Tous fichiers(*.*)", "*.*"}, {"Data(*.dat, *.txt)", "*.dat;*.txt"}};
    const auto chemin = m.Plateforme.ChoisitFichierOuvrir(choix);
    TSablier sablier(m.Plateforme);
    if (chemin && ExisteFichier(m, *chemin)) LitFichierNoeudValeur1(m, *chemin);
  } catch (const std::exception&) {
    // A failed merge ends quietly.
  }
  // Reached after a cancel or a failure too, so later readings never merge.
  v.FusionValeurs = false;
}

void ValHoraires_Click(TModele& m) {
  // Re-reading comes first, so the form is refreshed with the values under the new units.
  RelitFichiersNoeudValeur(m);
  ActualiseStatistiques(m);
}

void CocheApercuCarte_Click(TModele& m) {
  // Unticking the box draws nothing.
  if (EtatStatistiques(m).CocheApercuCarte != 0) RedessineRonds(m);
}

void Command3D3_Click(TModele& m) {
  // Our pictures always keep their image; only a missing one has none to save.
  if (!m.Affichage.Ima) {
    MontreImageNonPersistante(m);
    return;
  }
  TSablier sablier(m.Plateforme);
  // The image is saved under RepertoireImages, joined with "/", with the name given in the form.
  EnregistreImageBMP(m, m.RepertoireImages + "/" + EtatStatistiques(m).NomFichBMP);
}

void btnFermer_Click(TModele& m) {
  TEtatStatistiques& st = EtatStatistiques(m);
  st.Visible = false;
  if (st.Services.Masque) st.Services.Masque();
  double ech = 0;
  // The scale is read back from the Ech box, as on showing.
  NombreEnTete(m.Affichage.Statistiques.Ech, ech);
  m.Affichage.EchelleGraphique = ech;
}

// Any number other than 2 opens file 1.
void TextFichier_DblClick(TModele& m, int numero) { OuvreFichierNoeudValeur(m, numero == 2 ? 2 : 1); }

void CocheClassesDifférences_Click(TModele& m) {
  TEtatStatistiques& st = EtatStatistiques(m);
  // The difference-class choice shows only while its box is ticked.
  st.ChoixDiffClasseVisible = st.CocheClassesDifférences != 0;
  ActualiseStatistiques(m);
}
