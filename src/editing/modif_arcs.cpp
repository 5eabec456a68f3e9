/*
 * Handlers of the arc editor. Choosing the two nodes looks for the arc between them in the edited
 * mode and fills the boxes and buttons from it. Create, destroy and double add or remove arcs and
 * draw them, and a press on a box of the shown arc asks for a new value and changes that arc in
 * place. The handlers that change arcs end by running the list-click handler again, so the boxes
 * and buttons follow the arcs as they now are. Strokes go to Ima and, while the vector image is
 * on, into a recording that TTraceVectoriel opens and closes around them.
 */
#include "editing/modif_arcs.h"

#include <cmath>

#include "display/arcs.h"
#include "display/image_vectorielle.h"
#include "display/noeuds.h"
#include "display/redessin.h"
#include "editing/elimination.h"
#include "editing/etat_edition.h"
#include "editing/fichier_arcs.h"
#include "editing/listes_editeurs.h"
#include "editing/longueurs_arcs.h"
#include "model/classes_modes.h"
#include "model/colonnes.h"
#include "model/graphe.h"
#include "model/heures.h"
#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "model/modes.h"
#include "model/modes_noeuds.h"
#include "platform/texte.h"

namespace {

constexpr const char* kErreurCreation = "Erreur au cours de la création d'un arc...";
constexpr const char* kErreurDoublage = "Erreur au cours du doublage d'un arc...";
constexpr const char* kLongueurNulle = "L'arc a une longueur nulle. Il ne peut pas être créé.";

TEtatModifArcs& Etat(TModele& m) { return m.Editeurs.ModifArcs; }

void Montre(TEtatModifArcs& e) {
  e.Visible = true;
  Appelle(e.Actualise);
}

// Position 0 is the blank entry, so both ends must lie between 1 and NbNoeuds; the two may be the
// same node.
bool PaireChoisie(const TModele& m, const TEtatModifArcs& e) {
  return e.listeOrigines >= 1 && e.listeDestinations >= 1 && e.listeOrigines <= m.NbNoeuds &&
         e.listeDestinations <= m.NbNoeuds;
}

// The arc shown, or null when none is (or the graph changed under it).
TArc* ArcAffiche(TModele& m) {
  TEtatModifArcs& e = Etat(m);
  // BtnDétruire is set only when the list click found an arc, and the index is checked again
  // because removals shorten the arc list.
  if (!e.BtnDétruire || e.ArcAffiche < 1 || e.ArcAffiche > m.NbArcs) return nullptr;
  return &m.Arcs[e.ArcAffiche];
}

std::string TexteEntier(double valeur) {
  // A leading blank for zero and above, none before a minus: 12 gives " 12", -3 gives "-3".
  std::string texte = valeur >= 0 ? " " : "";
  texte += TexteGeneral(valeur, false);
  return texte;
}

std::string NomModeListe(const TModele& m) {
  const TListe& l = m.Dialogues.ModifArcs.listeModes;
  if (l.Selection < 0 || l.Selection >= static_cast<int>(l.Elements.size())) return {};
  return l.Elements[static_cast<std::size_t>(l.Selection)];
}

// The duration boxes from a duration in minutes: whole hours and the rest,
// a fraction of a minute kept.
void MetDuree(TModele& m, double heures, double minutes) {
  TEtatModifArcs& e = Etat(m);
  e.Heures = TexteLocal(m.Locale, heures, false);
  e.Minutes = TexteLocal(m.Locale, minutes, true);
}

void MetLongueur(TModele& m, double longueur) {
  Etat(m).Longueur = StrSimple(static_cast<float>(longueur));
  ModifArcs_Longueur_Change(m);
}

struct TSaisieArc {
  double temps = 0;  // minutes
  int32_t debit = 0, capacite = 0;
  float longueur = 0;
};

// Every box read before anything changes: nothing when the duration is not
// a number in the user's locale or a duration, length, flow or capacity
// does not fit its field.
std::optional<TSaisieArc> LitBoites(TModele& m) {
  const TEtatModifArcs& e = Etat(m);
  const std::optional<double> heures = LitNombreLocal(m.Locale, e.Heures);
  const std::optional<double> minutes = LitNombreLocal(m.Locale, e.Minutes);
  // E.g. 1 hour and 30 minutes make a duration of 90; an unreadable hours or minutes box refuses
  // the whole read.
  if (!heures || !minutes || !EstFini(*heures * 60 + *minutes, true)) return std::nullopt;
  try {
    // CLng and CSng throw ErreurDepassement on a value beyond their type; it is caught below, so
    // the caller gets nothing and changes nothing.
    return TSaisieArc{*heures * 60 + *minutes, CLng(ArrondiPair(Val(e.Débit))), CLng(ArrondiPair(Val(e.Capacité))),
                      CSng(Val(e.Longueur))};
  } catch (const ErreurDepassement&) {
    return std::nullopt;
  }
}

// A segment between two nodes on the drawing, mirrored into the vector
// image while one is recorded.
void TraceSegment(TModele& m, int32_t de, int32_t vers, TCouleur couleur, int epaisseur, bool fleche) {
  const TNoeud& a = m.Noeuds[de];
  const TNoeud& b = m.Noeuds[vers];
  if (TSurface* ima = m.Affichage.Ima) {
    ima->FixeCouleur(couleur);
    ima->FixeEpaisseur(epaisseur);
  }
  // An oriented stroke takes the arrow routine in either case; only an unoriented one goes to the
  // vector recording when that is open.
  if (fleche)
    TraceLigneFlechee(m, a.XEcran, a.YEcran, b.XEcran, b.YEcran);
  else if (ImageVectorielleCourante(m))
    TraceLigneVectorielle(m, a.XEcran, a.YEcran, b.XEcran, b.YEcran, couleur, epaisseur);
  else
    TraceLigne(m, a.XEcran, a.YEcran, b.XEcran, b.YEcran);
}

constexpr TCouleur kGrisEfface = RGB(192, 192, 192);

void RafraichitIma(TModele& m) {
  if (TSurface* ima = m.Affichage.Ima) ima->Rafraichit();
}

// Opens the vector recording when the vector image is on, and closes it
// on every way out.
class TTraceVectoriel {
 public:
  // Whether to close is fixed at construction, so each opening is matched by one closing even if
  // the setting changes meanwhile.
  explicit TTraceVectoriel(TModele& m) : m_(m), ouvert_(ImageVectorielleCourante(m)) {
    if (ouvert_) OuvreMetafichier(m_);
  }
  ~TTraceVectoriel() {
    if (ouvert_) FermeMetafichier(m_);
  }
  TTraceVectoriel(const TTraceVectoriel&) = delete;
  TTraceVectoriel& operator=(const TTraceVectoriel&) = delete;

 private:
  TModele& m_;
  bool ouvert_;
};

// The arc changed in place: grey over its old segment, the new one in the
// mode's colour.
void MontreArcChange(TModele& m, int32_t k, const TMode& mode) {
  TTraceVectoriel trace(m);
  const TArc& a = m.Arcs[k];
  MarqueGrapheEdite(m);
  MarqueMatArcsMinPerimee(m);
  // End indices outside the node range are not drawn; the grey width-3 stroke covers the old line
  // before the width-4 one is drawn in the new colour.
  if (a.IndiceDe >= 1 && a.IndiceVers >= 1 && a.IndiceDe <= m.NbNoeuds && a.IndiceVers <= m.NbNoeuds) {
    TraceSegment(m, a.IndiceDe, a.IndiceVers, kGrisEfface, 3, false);
    TraceSegment(m, a.IndiceDe, a.IndiceVers, mode.Couleur, 4, mode.Oriente);
  }
  RafraichitIma(m);
}

// An arc of the editor's mode from the boxes as read, at the end of the
// working arcs.
void AjouteArcSaisi(TModele& m, int32_t de, int32_t vers, const TSaisieArc& s) {
  TEtatModifArcs& e = Etat(m);
  e.LongueurEditee = s.longueur;
  const TMode& mode = e.ModeEdite;
  AjouteArc(m, "Arcs", m.Noeuds[de].Code, m.Noeuds[vers].Code, static_cast<int16_t>(de), static_cast<int16_t>(vers),
            mode.Code, s.longueur, s.temps, 0, 0, "", s.debit, s.capacite, mode.Vitesse, mode.VitesseMax);
  MarqueGrapheEdite(m);
  MarqueMatArcsMinPerimee(m);
}

void Refus(TModele& m, const char* texte) {
  m.Plateforme.MsgBox(texte, TBoutons::OK, TIcone::Critique, "Erreur");
}

}  // namespace

// E.g. dx 300, dy 400 gives about 539.89; unlike the length test, this is not floored, and
// MetLongueur writes it as a float.
double LongueurProposee(const TModele& m, int32_t o, int32_t d) {
  const TNoeud& a = m.Noeuds[o];
  const TNoeud& b = m.Noeuds[d];
  const double dx = double(a.X) - double(b.X);
  const double dy = double(a.Y) - double(b.Y);
  return 203.0 / 188.0 * std::sqrt(dx * dx + dy * dy);
}

void ModifArcs_Longueur_Change(TModele& m) {
  TEtatModifArcs& e = Etat(m);
  // Heures_MouseDown raises this while it reruns the list click, so the duration just typed is not
  // replaced by the length rule.
  if (e.DureeEnConfirmation) return;
  const double v = e.ModeEdite.Vitesse;
  if (v != 0) {
    // E.g. a length of 100 at speed 40 gives 150 minutes, shown as 2 and 30; a length of 30 gives
    // 45 minutes and 0 hours.
    const double minutes = std::floor(Val(e.Longueur) * 60 / v);
    const double heures = std::trunc(minutes / 60);
    MetDuree(m, heures, minutes - 60 * heures);
  } else {
    // A mode of speed 0 gives no duration: the hours box is blank and the minutes box shows 0.
    e.Heures.clear();
    e.Minutes = "0";
  }
}

void ModifArcs_listeOrigines_Click(TModele& m) {
  TEtatModifArcs& e = Etat(m);
  ChangeEtatEdition(m, "Arcs");
  // Cleared first, so a click without two nodes chosen leaves no arc shown to the box handlers.
  e.ArcAffiche = 0;
  if (!PaireChoisie(m, e)) {
    Appelle(e.Actualise);
    return;
  }
  const int32_t o = e.listeOrigines, d = e.listeDestinations;
  MetLongueur(m, LongueurProposee(m, o, d));
  TSablier sablier(m.Plateforme);
  const double co = m.Noeuds[o].Code, cd = m.Noeuds[d].Code;
  int32_t trouve = 0;
  for (int32_t k = 1; k <= m.NbArcs && trouve == 0; ++k) {
    const TArc& a = m.Arcs[k];
    if (a.Mode != e.CodeModeEdite) continue;
    const bool direct = a.dblCodeDe == co && a.dblCodeVers == cd;
    const bool inverse = a.dblCodeDe == cd && a.dblCodeVers == co;
    // The first arc of the edited mode wins; a reversed one counts only when neither the arc nor
    // the mode is oriented.
    if (direct || (!(a.Oriente || e.ModeEdite.Oriente) && inverse)) trouve = k;
  }
  if (trouve == 0) {
    e.Débit = "0";
    e.btnHoraires = e.BtnDétruire = e.BtnDoubleArc = false;
    e.BtnCréer = true;
  } else {
    const TArc& a = m.Arcs[trouve];
    MetLongueur(m, a.Longueur);
    const double heures = std::trunc(ArrondiPair(a.Temps) / 60);
    MetDuree(m, heures, a.Temps - 60 * heures);
    e.Débit = TexteEntier(a.NumeroLigne);
    e.Capacité = TexteEntier(a.Capacite);
    ChercheModeParNom(m, NomModeListe(m), e.ModeEdite);
    e.BtnDoubleArc = e.btnHoraires = false;
    // A timetable mode shows the timetable button and an oriented mode the reverse-arc button,
    // each with the narrow Détruire; otherwise Détruire stays wide.
    if (EstModeHoraire(m, e.ModeEdite.Code)) {
      e.btnHoraires = true;
      e.BtnDétruireEtroit = true;
    } else if (e.ModeEdite.Oriente) {
      e.BtnDétruireEtroit = true;
      e.BtnDoubleArc = true;
    } else {
      e.BtnDétruireEtroit = false;
    }
    e.BtnDétruire = true;
    e.BtnCréer = false;
    e.ArcAffiche = trouve;
  }
  Appelle(e.Actualise);
}

void ModifArcs_listeDestinations_Click(TModele& m) { ModifArcs_listeOrigines_Click(m); }

void ModifArcs_BtnCréer_Click(TModele& m) {
  TEtatModifArcs& e = Etat(m);
  // Without two nodes chosen nothing happens, not even a refresh.
  if (!PaireChoisie(m, e)) return;
  const int32_t o = e.listeOrigines, d = e.listeDestinations;
  {
    TSablier sablier(m.Plateforme);
    const std::optional<TSaisieArc> s = LitBoites(m);
    if (!s) {
      Refus(m, kErreurCreation);
      Appelle(e.Actualise);
      return;
    }
    if (s->longueur != 0) {
      TTraceVectoriel trace(m);
      AjouteArcSaisi(m, o, d, *s);
      TraceSegment(m, o, d, e.ModeEdite.Couleur, 4, e.ModeEdite.Oriente);
      RafraichitIma(m);
    } else {
      m.Plateforme.MsgBox(kLongueurNulle, TBoutons::OK, TIcone::Exclamation, "Création d'arc");
    }
  }
  ModifArcs_listeOrigines_Click(m);
}

void ModifArcs_BtnDétruire_Click(TModele& m) {
  TEtatModifArcs& e = Etat(m);
  if (!PaireChoisie(m, e)) return;
  const int32_t o = e.listeOrigines, d = e.listeDestinations;
  {
    TTraceVectoriel trace(m);
    TSablier sablier(m.Plateforme);
    // Every arc between the two codes in the edited mode goes, and the graph is marked edited in
    // either case.
    ElimineArcsEntreNoeuds(m, m.Noeuds[o].Code, m.Noeuds[d].Code, e.CodeModeEdite, 0, 0);
    MarqueGrapheEdite(m);
    MarqueMatArcsMinPerimee(m);
    TraceSegment(m, o, d, kGrisEfface, 3, false);
    RafraichitIma(m);
  }
  ModifArcs_listeOrigines_Click(m);
}

void ModifArcs_BtnDoubleArc_Click(TModele& m) {
  TEtatModifArcs& e = Etat(m);
  if (!PaireChoisie(m, e)) return;
  const int32_t o = e.listeOrigines, d = e.listeDestinations;
  TSablier sablier(m.Plateforme);
  const std::optional<TSaisieArc> s = LitBoites(m);
  if (!s) {
    Refus(m, kErreurDoublage);
    Appelle(e.Actualise);
    return;
  }
  // The reverse arc takes the boxes as read, and the lists are swapped so that the rerun shows it;
  // its stroke always has an arrow.
  AjouteArcSaisi(m, d, o, *s);
  e.listeOrigines = d;
  e.listeDestinations = o;
  TraceSegment(m, d, o, e.ModeEdite.Couleur, 4, true);
  RafraichitIma(m);
  ModifArcs_listeOrigines_Click(m);
}

void ModifArcs_Longueur_MouseDown(TModele& m) {
  TEtatModifArcs& e = Etat(m);
  TArc* a = ArcAffiche(m);
  if (!a) return;
  const std::string garde = e.Longueur;
  const std::optional<std::string> reponse =
      m.Plateforme.InputBox("Confirmez la nouvelle longueur  :", "Modification", garde);
  if (reponse && *reponse != garde) {
    e.Longueur = *reponse;
    // The new length recomputes the duration from the mode's speed, so the arc receives both the
    // length and the duration derived from it.
    ModifArcs_Longueur_Change(m);
    const std::optional<TSaisieArc> s = LitBoites(m);
    if (!s) {
      Refus(m, kErreurCreation);
    } else if (s->longueur == 0) {
      m.Plateforme.MsgBox(kLongueurNulle, TBoutons::OK, TIcone::Exclamation, "Création d'arc");
    } else {
      // Only the length and the duration are written; flow and capacity stay as they were on the
      // arc.
      a->Longueur = s->longueur;
      a->Temps = static_cast<float>(s->temps);
      MontreArcChange(m, e.ArcAffiche, e.ModeEdite);
    }
  }
  ModifArcs_listeOrigines_Click(m);
}

void ModifArcs_Heures_MouseDown(TModele& m) {
  TEtatModifArcs& e = Etat(m);
  TArc* a = ArcAffiche(m);
  if (!a) return;
  e.DureeEnConfirmation = true;
  const std::string heures = e.Heures, minutes = e.Minutes;
  // The default is hours and minutes packed as hhmm: 2 and 15 become 215, shown as "0215".
  const double duree =
      LitNombreLocal(m.Locale, minutes).value_or(0) + 100 * LitNombreLocal(m.Locale, heures).value_or(0);
  const std::string defaut = FormatNombre(duree, "0000");
  const std::optional<std::string> reponse =
      m.Plateforme.InputBox("Confirmez la nouvelle durée  (ex. 0902 pour 9:02) :", "Modification", defaut);
  if (reponse && *reponse != defaut) {
    // The duration is a single-precision field: an answer beyond it is
    // refused as a length or a flow that does not fit, the arc unchanged.
    const double hhmm = Val(*reponse);
    // The answer is read as hhmm, "0902" being 9:02 as the prompt says, and turned into minutes.
    const double t = EstFini(hhmm, true) ? ConvertitHhmmEnMinutes(hhmm) : hhmm;
    if (!EstFini(t, true)) {
      Refus(m, kErreurCreation);
    } else {
      const double h = std::trunc(t / 60);
      MetDuree(m, h, t - 60 * h);
      // The arc is written only when the reformatted boxes differ, so an answer that gives the
      // same duration another way leaves it unchanged.
      if (e.Heures != heures || e.Minutes != minutes) {
        a->Temps = static_cast<float>(t);
        MontreArcChange(m, e.ArcAffiche, e.ModeEdite);
      }
    }
  }
  ModifArcs_listeOrigines_Click(m);
  e.DureeEnConfirmation = false;
}

namespace {

// Flow and capacity: the arc keeps its length and its duration.
void ChangeEntier(TModele& m, const char* invite, std::string TEtatModifArcs::*boite, int32_t TArc::*champ) {
  TEtatModifArcs& e = Etat(m);
  TArc* a = ArcAffiche(m);
  if (!a) return;
  const std::string garde = e.*boite;
  const std::optional<std::string> reponse = m.Plateforme.InputBox(invite, "Modification", garde);
  if (reponse && *reponse != garde) {
    try {
      // A value beyond 32 bits throws before the field is set, so the arc stays as it was.
      a->*champ = CLng(ArrondiPair(Val(*reponse)));
      MontreArcChange(m, e.ArcAffiche, e.ModeEdite);
    } catch (const ErreurDepassement&) {
      Refus(m, kErreurCreation);
    }
  }
  ModifArcs_listeOrigines_Click(m);
}

}  // namespace

void ModifArcs_Débit_MouseDown(TModele& m) {
  ChangeEntier(m, "Confirmez le nouveau débit  :", &TEtatModifArcs::Débit, &TArc::NumeroLigne);
}

void ModifArcs_Capacité_MouseDown(TModele& m) {
  ChangeEntier(m, "Confirmez la nouvelle cpacité  :", &TEtatModifArcs::Capacité, &TArc::Capacite);
}

void ModifArcs_listeModes_Click(TModele& m) {
  TEtatModifArcs& e = Etat(m);
  // The question is about the arc shown before the change of state hides
  // the buttons that tell it.
  TArc* a = ArcAffiche(m);
  const int32_t k = e.ArcAffiche;
  ChangeEtatEdition(m, "Arcs");
  TMode nouveau = e.ModeEdite;
  ChercheModeParNom(m, NomModeListe(m), nouveau);
  if (a) {
    m.Message = "Vous allez modifier le mode de cet arc : ";
    if (m.Plateforme.MsgBox(m.Message, TBoutons::OuiNonAnnuler, TIcone::Exclamation) == TReponse::Oui) {
      // The duration divides by the speed, so a mode of speed 0 is refused and the arc is kept.
      if (nouveau.Vitesse == 0) {
        Refus(m, kErreurCreation);
      } else {
        // The flow goes with the arc; the duration is its length's at the
        // new mode's speed, in whole minutes as the length rule gives it.
        a->Mode = nouveau.Code;
        // E.g. a length of 30 at speed 40 gives 45 minutes.
        a->Temps = static_cast<float>(std::floor(double(a->Longueur) * 60 / nouveau.Vitesse));
        a->Vitesse = nouveau.Vitesse;
        a->VitesseMax = nouveau.VitesseMax;
        DefinitOrientationArcs(m);
        MontreArcChange(m, k, nouveau);
      }
    }
  }
  // The edited mode follows the list whatever the answer, even on No or Cancel, or when no arc is
  // shown.
  e.ModeEdite = nouveau;
  e.CodeModeEdite = nouveau.Code;
  ModifArcs_listeOrigines_Click(m);
}

void ModifArcs_btnOptions_Click(TModele& m) {
  m.Options.Onglet = 4;
  Appelle(Etat(m).MontreOptions);
}

void ModifArcs_btnRedess_Click(TModele& m) {
  {
    TSablier sablier(m.Plateforme);
    RedessineCarte(m);
  }
  Montre(Etat(m));
}

void ModifArcs_btnEnregistreFichier_Click(TModele& m) { EcritFichierArcs(m); }

void ModifArcs_btnHoraires_Click(TModele& m) { Appelle(Etat(m).AfficheHorairesArc); }

void ModifArcs_btnQuitter_Click(TModele& m) { ChangeEtatEdition(m, "Rien"); }

void ModifArcs_btnTestLongueursArcs_Click(TModele& m) {
  {
    TSablier sablier(m.Plateforme);
    TesteLongueursArcs(m);
  }
  // The test may remove arcs or change lengths, so the boxes are read again.
  ModifArcs_listeOrigines_Click(m);
}

// On "Arcs" the lists are filled on first use, the buttons are cleared and the window is shown
// unless the options dialog is visible. "Noeuds" always hides it, and "Rien" hides it only while
// the options dialog is not visible.
void FenetresEditionArcs(TModele& m, const std::string& etat) {
  TEtatModifArcs& e = Etat(m);
  if (etat == "Arcs") {
    if (m.Editeurs.ListesNoeuds.Noms15.empty()) RemplitListesNoeuds(m);
    e.BtnCréer = e.BtnDétruire = e.BtnDoubleArc = e.btnHoraires = false;
    if (!m.Options.Visible) e.Visible = true;
  } else if (etat == "Noeuds" || !m.Options.Visible) {
    e.Visible = false;
  }
  Appelle(e.Actualise);
}
