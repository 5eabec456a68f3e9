/*
 * Runs the arc look dialog, whose state lives in the model's display dialogs. Each text box
 * handler stores its text and redraws the preview through RafraichitApercu, which copies the two
 * widths into TAffichage and sets the sliders. A list pick or OK goes through SauveVal to
 * EnregistreAspectMode, which writes the mode record and its settings keys. PrendModeEdite then
 * ChargeAspectMode, in that order, load a mode into the boxes.
 */
#include "display/aspect_arcs.h"

#include <algorithm>
#include <exception>

#include "display/options_affichage.h"
#include "model/modele.h"
#include "model/reglages.h"
#include "platform/texte.h"

namespace {

const std::string kSectionModes = "Modes de transport";
constexpr int kCurseurMax = 10;

// The modes whose look the dialog stores, by code; true when the mode
// keeps its three variant colours apart. The heavy-goods modes have no row.
struct TLigneStockage {
  int16_t code;
  bool parVariante;
};
// A code absent from this table, such as a heavy-goods mode, makes EnregistreAspectMode return
// without writing anything.
constexpr TLigneStockage kStockage[] = {
    {2, false},  {3, true},    {31, false},  {4, true},    {41, false},  {6, true},
    {61, false}, {63, false},  {62, false},  {7, true},    {71, false},  {72, false},
    {74, false}, {75, false},  {8, false},   {811, false}, {812, false}, {813, false},
    {821, false}, {822, false}, {91, false}, {9, false},   {1, false}};

TEtatAspectVisuelArcs& Etat(TModele& m) { return m.DialoguesAffichage.AspectVisuelArcs; }

void ActualiseAspectArcs(TModele& m) {
  // The refresh hook may be empty, for instance in tests; it is then skipped.
  if (m.DialoguesAffichage.ActualiseAspectVisuelArcs) m.DialoguesAffichage.ActualiseAspectVisuelArcs();
}

// Scans table entries 1..kNbModes and returns the first with that code, or nullptr.
TMode* ModeDeCode(TModele& m, int16_t code) {
  for (int k = 1; k <= kNbModes; ++k)
    if (m.TableModes[k].Code == code) return &m.TableModes[k];
  return nullptr;
}

// A width typed far beyond any pen still fits the record's field.
int16_t EntierBorne(double v) { return static_cast<int16_t>(std::clamp(ArrondiPair(v), -32768.0, 32767.0)); }

std::string TexteEntier(double v) { return std::to_string(static_cast<long long>(ArrondiPair(v))); }

// Draws the diagonal from the top left to the bottom right, then the vertical and the horizontal
// through the centre. On a 577 x 33 surface these are (0,0)-(577,33), x = 288.5 and y = 16.5.
void TroisTraits(TModele& m) {
  const TEtatAspectVisuelArcs& e = Etat(m);
  const double l = e.LargeurApercu, h = e.HauteurApercu;
  AspectVisuelArcs_DessineApercu(m, 0, 0, l, h);
  AspectVisuelArcs_DessineApercu(m, l / 2, 0, l / 2, h);
  AspectVisuelArcs_DessineApercu(m, 0, h / 2, l, h / 2);
}

// The colour comes from the sample, never from Text3. The widths come from Val of the boxes, so
// text that is not a number gives whatever Val returns.
void RafraichitApercu(TModele& m, bool couleurDuTexte, bool curseurs) {
  TEtatAspectVisuelArcs& e = Etat(m);
  TAffichage& a = m.Affichage;
  if (couleurDuTexte) e.CouleurArcsApercu = e.Echantillon;
  a.EpaisseurArcsApercu = Val(e.Text2);
  a.EpaisseurBlancApercu = EntierBorne(Val(e.Text1));
  if (e.Apercu) {
    e.Apercu->Efface(RGB(224, 224, 224));
    e.LargeurApercu = static_cast<float>(e.Apercu->Largeur());
    e.HauteurApercu = static_cast<float>(e.Apercu->Hauteur());
    TroisTraits(m);
    e.Apercu->Rafraichit();
  }
  if (curseurs) {
    // The sliders run from 0 to 10: a width beyond shows at the end.
    e.SliderEpTraitBlanc = std::clamp<int>(a.EpaisseurBlancApercu, 0, kCurseurMax);
    e.SliderEpTrait = std::clamp<int>(EntierBorne(a.EpaisseurArcsApercu), 0, kCurseurMax);
  }
}

// Looks the name up among every mode, the heavy-goods ones included, so
// that picking one of them edits it (and stores nothing) rather than the
// mode edited before.
void PrendModeEdite(TModele& m, const std::string& nom) {
  ChercheReseauPartielParNom(m, nom, m.ModeCourant);
  TEtatAspectVisuelArcs& e = Etat(m);
  // When the name matches no mode, the mode edited before stays the edited one.
  if (m.ModeCourant.Nom != nom) return;
  e.ModeEdite = true;
  e.CodeModeEdite = m.ModeCourant.Code;
}

}  // namespace

void ChargeAspectVisuelArcs(TModele& m) {
  TEtatAspectVisuelArcs& e = Etat(m);
  // Charge keeps this to one load per run; each box change below also redraws the preview.
  if (e.Charge) return;
  e.Charge = true;
  AspectVisuelArcs_Text1_Change(m, std::to_string(m.Affichage.EpaisseurBlancApercu));
  AspectVisuelArcs_Text2_Change(m, SansBlancs(StrDouble(m.Affichage.EpaisseurArcsApercu)));
}

void menArcsTrajets_Click(TModele& m) {
  try {
    ChargeAspectVisuelArcs(m);
    TEtatAspectVisuelArcs& e = Etat(m);
    TListe& liste = m.Dialogues.AspectVisuelArcs.ListeDesModes;
    e.Visible = true;
    // On the first opening with nothing selected, the last mode of the list is picked and its
    // common colour is loaded.
    if (liste.Selection < 0 && !liste.Elements.empty()) {
      liste.Selection = static_cast<int>(liste.Elements.size()) - 1;
      PrendModeEdite(m, liste.Elements[liste.Selection]);
      e.Echantillon = m.ModeCourant.Couleur;
      e.Variante = TVarianteArc::Commun;
      ChargeAspectMode(m);
    }
    // Each opening makes the selected mode the edited one again, without reloading its look.
    if (liste.Selection >= 0 && liste.Selection < static_cast<int>(liste.Elements.size()))
      PrendModeEdite(m, liste.Elements[liste.Selection]);
    ActualiseAspectArcs(m);
    if (m.DialoguesAffichage.MontreAspectVisuelArcs) m.DialoguesAffichage.MontreAspectVisuelArcs();
  } catch (const std::exception&) {
    m.Plateforme.MsgBox("Problème lors de la modification de l'aspect des arcs...", TBoutons::OK, TIcone::Exclamation,
                        "");
  }
}

void AspectVisuelArcs_ListeDesModes_Click(TModele& m, int index) {
  TListe& liste = m.Dialogues.AspectVisuelArcs.ListeDesModes;
  if (index < 0 || index >= static_cast<int>(liste.Elements.size())) return;
  TEtatAspectVisuelArcs& e = Etat(m);
  // The look shown is saved into the mode edited so far before the selection moves.
  if (e.Visible) SauveVal(m);
  liste.Selection = index;
  PrendModeEdite(m, liste.Elements[index]);
  e.Echantillon = m.ModeCourant.Couleur;
  // The variant goes back to Commun, so the sample shows the mode's common colour.
  e.Variante = TVarianteArc::Commun;
  ChargeAspectMode(m);
  ActualiseAspectArcs(m);
}

void ChargeAspectMode(TModele& m) {
  TEtatAspectVisuelArcs& e = Etat(m);
  if (!e.ModeEdite) return;
  const TMode* mode = ModeDeCode(m, e.CodeModeEdite);
  if (!mode) return;
  const TMode copie = *mode;
  // Width boxes are filled first; each change redraws the preview.
  AspectVisuelArcs_Text2_Change(m, std::to_string(copie.Epaisseur));
  AspectVisuelArcs_Text1_Change(m, std::to_string(copie.EpaisseurTraitBlanc));
  TCouleur c = 0;
  switch (e.Variante) {
    case TVarianteArc::Commun: c = copie.Couleur; break;
    case TVarianteArc::EnPlus: c = copie.CouleurP; break;
    case TVarianteArc::EnMoins: c = copie.CouleurM; break;
    // With no variant ticked, the widths are loaded but the sample and Text3 keep what they had.
    case TVarianteArc::Aucune: return;
  }
  e.Echantillon = c;
  // Text3 holds the colour as a decimal integer; its handler copies the sample into the preview
  // colour.
  AspectVisuelArcs_Text3_Change(m, std::to_string(c));
}

void AspectVisuelArcs_Text1_Change(TModele& m, const std::string& texte) {
  Etat(m).Text1 = texte;
  RafraichitApercu(m, false, true);
}

void AspectVisuelArcs_Text2_Change(TModele& m, const std::string& texte) {
  Etat(m).Text2 = texte;
  RafraichitApercu(m, false, true);
}

void AspectVisuelArcs_Text3_Change(TModele& m, const std::string& texte) {
  Etat(m).Text3 = texte;
  RafraichitApercu(m, true, false);
}

void AspectVisuelArcs_SliderEpTraitBlanc_Scroll(TModele& m, int valeur) {
  AspectVisuelArcs_Text1_Change(m, std::to_string(valeur));
}

void AspectVisuelArcs_SliderEpTrait_Scroll(TModele& m, int valeur) {
  AspectVisuelArcs_Text2_Change(m, std::to_string(valeur));
}

// The preview is not redrawn and the sample is not changed.
void AspectVisuelArcs_Variante_Click(TModele& m, TVarianteArc v) { Etat(m).Variante = v; }

void AspectVisuelArcs_btnChangeCouleur_Click(TModele& m) {
  TEtatAspectVisuelArcs& e = Etat(m);
  const auto c = m.Plateforme.ChoisitCouleur(e.DerniereCouleur);
  // An empty result, such as a cancelled colour dialog, leaves everything as it was.
  if (!c) return;
  e.DerniereCouleur = *c;
  e.Echantillon = *c;
  AspectVisuelArcs_Text3_Change(m, std::to_string(*c));
  if (e.Apercu) {
    // Text3_Change has already erased and redrawn the preview; this draws the three strokes again
    // over it.
    TroisTraits(m);
    e.Apercu->Rafraichit();
  }
  ActualiseAspectArcs(m);
}

void AspectVisuelArcs_Flèches_MouseUp(TModele& m) { BasculeFleches(m); }

void AspectVisuelArcs_btnOK_Click(TModele& m) {
  SauveVal(m);
  Etat(m).Visible = false;
  // Annulation tells the caller which button closed the dialog: false for OK, true for Cancel.
  m.Annulation = false;
}

void AspectVisuelArcs_btnAnnuler_Click(TModele& m) {
  Etat(m).Visible = false;
  m.Annulation = true;
}

void SauveVal(TModele& m) {
  TEtatAspectVisuelArcs& e = Etat(m);
  // No pen is thinner than one pixel, and no background line is negative:
  // such widths would be stored and written as typed.
  if (Val(e.Text2) < 1) AspectVisuelArcs_Text2_Change(m, "1");
  if (Val(e.Text1) < 0) AspectVisuelArcs_Text1_Change(m, "0");
  // The boxes are corrected even when no mode is being edited.
  if (!e.ModeEdite) return;
  EnregistreAspectMode(m, e.CodeModeEdite, e.Variante);
}

void EnregistreAspectMode(TModele& m, int16_t code, TVarianteArc variante) {
  const TLigneStockage* ligne = nullptr;
  for (const TLigneStockage& l : kStockage)
    if (l.code == code) ligne = &l;
  TMode* mode = ModeDeCode(m, code);
  if (!ligne || !mode) return;
  const TEtatAspectVisuelArcs& e = Etat(m);
  mode->EpaisseurTraitBlanc = EntierBorne(Val(e.Text1));
  mode->Epaisseur = EntierBorne(Val(e.Text2));
  const TCouleur c = e.Echantillon;
  // For example, code 3 with EnPlus sets only CouleurP, while code 2 sets all three colours
  // whatever the variant. With Aucune, a variant mode keeps its colours, yet the keys below are
  // still written.
  if (ligne->parVariante) {
    if (variante == TVarianteArc::Commun) mode->Couleur = c;
    if (variante == TVarianteArc::EnPlus) mode->CouleurP = c;
    if (variante == TVarianteArc::EnMoins) mode->CouleurM = c;
  } else {
    mode->Couleur = mode->CouleurP = mode->CouleurM = c;
  }
  // The whole width stored, so that the settings reader gets it back the
  // same in every locale.
  EcritIni(m, kSectionModes, mode->Nom + ".Epaisseur", TexteEntier(mode->Epaisseur));
  // The colour key receives the sample even when no colour field changed.
  EcritIni(m, kSectionModes, mode->Nom + ".Couleur", std::to_string(static_cast<int32_t>(c)));
}

void AspectVisuelArcs_DessineApercu(TModele& m, double x1, double y1, double x2, double y2) {
  TEtatAspectVisuelArcs& e = Etat(m);
  TSurface* s = e.Apercu;
  if (!s) return;
  const TAffichage& a = m.Affichage;
  e.CouleurArcsApercu = e.Echantillon;
  // A grey line under the coloured one is drawn only for a positive background width.
  if (a.EpaisseurBlancApercu > 0) {
    s->FixeEpaisseur(a.EpaisseurBlancApercu);
    s->FixeCouleur(RGB(192, 192, 192));
    s->Ligne(x1, y1, x2, y2);
  }
  // A width of 0 keeps the pen width the surface already has, for instance the background width
  // just set.
  if (a.EpaisseurArcsApercu != 0) s->FixeEpaisseur(EntierBorne(a.EpaisseurArcsApercu));
  s->FixeCouleur(e.CouleurArcsApercu);
  s->Ligne(x1, y1, x2, y2);
}
