/*
 * Handles the events of the two gravity dialogs. Each handler changes m.Gravite (parameters, GvPa
 * box texts, GvOp option values, enabled flags, texts and file names) and then, in most cases,
 * calls the matching service so the forms redraw. kParametres ties GvPa box k to a parameter
 * member. The CadresGvOp table ties each GvOp frame's control names to its entry in
 * m.Gravite.Fichiers, so a click is resolved by control name through CadreDe.
 * InitialiseOptionsGravitaires sets the defaults the other handlers start from.
 */
#include "indicators/gravite_dialogues.h"

#include <filesystem>

#include "model/fichiers.h"
#include "model/modele.h"
#include "platform/texte.h"

namespace {

const char* const kTitreGvPa = "Paramétrage de Gravit";

// The parameter of each box of GvPa, in box order.
float TParametresGravite::* const kParametres[9] = {
    nullptr,
    &TParametresGravite::DistanceInterneMoyenne,
    &TParametresGravite::ElasticitePopulation,
    &TParametresGravite::ElasticiteDistance,
    &TParametresGravite::EchellePopulation,
    &TParametresGravite::EchellePoidsVille,
    &TParametresGravite::EchelleAccessibilite,
    &TParametresGravite::EchelleLongueur,
    &TParametresGravite::PersonnesParEmploi,
};

// Boxes whose zero divides: kA, kL and the persons per job.
constexpr int kBoitesNonNulles[] = {6, 7, 8};

// A service left unset is skipped, so the handlers also work with no form attached.
void Actualise(const std::function<void()>& service) {
  if (service) service();
}

// Linear search over the six frames and all their control names. Null names are skipped, and the
// first frame owning the name is returned.
const TCadreGvOp* CadreDe(const std::string& nom) {
  for (const TCadreGvOp& c : CadresGvOp())
    for (const char* controle : {c.Non, c.Oui, c.Ecran, c.Tot, c.Bouton, c.Texte})
      if (controle && nom == controle) return &c;
  // Names that belong to no frame give nullptr, and the handlers then do nothing.
  return nullptr;
}

// The controls an option pair enables or disables: those of its frame, and
// for the auto-attractions the option pair of the flow matrix inside it.
void ActiveCadre(TEtatGvOp& o, const TCadreGvOp& c, bool actif) {
  for (const char* controle : {c.Ecran, c.Tot, c.Bouton, c.Texte})
    if (controle) o.Actifs[controle] = actif;
  // The flow-matrix pair sits inside the auto-attraction frame, so enabling or disabling that
  // frame also enables or disables NonAP and OuiAP. Their chosen values do not change.
  if (std::string(c.Oui) == "OuiAuto") o.Actifs["NonAP"] = o.Actifs["OuiAP"] = actif;
}

}  // namespace

// Index 0 is empty, so box k reads kLibellesGvPa[k]; the trailing " :" of some labels is stripped
// when a refusal message quotes them.
const char* const kLibellesGvPa[9] = {
    "",
    "Distance interne moyenne de la ville :",
    "Valeur élasticité population :",
    "Valeur élasticité distance :",
    "Paramétre échelle de population :",
    "Paramétre échelle du poids de la ville :",
    "Paramétre échelle de l'accessibilité :",
    "Paramétre échelle de la longueur",
    "Nombre total de personnes par emploi",
};

const std::array<TCadreGvOp, 6>& CadresGvOp() {
  // Built once on first use. The Fichier member pointer lets a frame reach its own entry in
  // m.Gravite.Fichiers.
  static const std::array<TCadreGvOp, 6> cadres = {{
      {"Cadre1", "Sommations lignes pondérées par la population", "NonSLP", "OuiSLP", "EcranSLP", "TotSLP",
       "Command3D1", "TexteSLP", &TFichiersGravite::SLP},
      {"Cadre2", "Trois principales attractions absolues", "Non3AA", "Oui3AA", "Ecran3AA", nullptr, "Command3D2",
       "Texte3AA", &TFichiersGravite::AA3},
      {"Cadre3", "Sommes des attractions absolues", "NonSAA", "OuiSAA", "EcranSAA", "TotSAA", "Command3D3",
       "TexteSAA", &TFichiersGravite::SAA},
      {"Cadre4", "Trois principales attractions relatives", "Non3AR", "Oui3AR", "Ecran3AR", nullptr, "Command3D6",
       "Texte3AR", &TFichiersGravite::AR3},
      {"Cadre5", "Auto-Attraction  Attraction-Totale  Attraction-Extérieure  Evasion", "NonAuto", "OuiAuto",
       "EcranAuto", nullptr, "Command3D7", "TexteAuto", &TFichiersGravite::Auto},
      {"Cadre6", "Fichier d'attraction en nombre de personnes", "NonAP", "OuiAP", nullptr, nullptr, "Command3D8",
       "TexteAP", &TFichiersGravite::AP},
  }};
  return cadres;
}

// Sets defaults before any dialog is shown. Parameters are reset, each output gets its folder and
// default name, and every frame starts on "Non".
void InitialiseOptionsGravitaires(TModele& m) {
  TGravite& g = m.Gravite;
  g.Parametres = TParametresGravite{};
  const std::string& noeudVal = m.RepertoireNoeudVal;
  const std::string& arcVal = m.RepertoireArcVal;
  // Positional aggregate, so the folder/name pairs fall on the members of TFichiersGravite in
  // declaration order; SLP alone goes into the somlpond subfolder.
  g.Fichiers = TFichiersGravite{
      {noeudVal + "/somlpond", "slp.dat"}, {arcVal, "3AA.dat"},     {arcVal, "3AR.dat"},
      {noeudVal, "SAA.dat"},               {noeudVal, "auto.dat"},  {noeudVal, "AP.dat"},
  };
  TEtatGvOp& o = g.GvOp;
  o = TEtatGvOp{};
  for (const TCadreGvOp& c : CadresGvOp()) {
    o.Valeurs[c.Non] = true;
    o.Valeurs[c.Oui] = false;
    // Skips the five characters of "Texte" in the box name, so "TexteSLP" shows "FichierSLP" until
    // menOptionsGravit_Click puts in the real names.
    o.Textes[c.Texte] = std::string("Fichier") + (c.Texte + 5);
  }
  // Every frame's controls start disabled to match its "Non"; the buttons Command3D1 to Command3D7
  // are not in this list.
  for (const char* nom : {"EcranSLP", "TexteSLP", "TotSLP", "Ecran3AA", "Texte3AA", "Ecran3AR", "Texte3AR",
                          "EcranSAA", "TexteSAA", "TotSAA", "EcranAuto", "TexteAuto", "NonAP", "OuiAP", "TexteAP",
                          "Command3D8"})
    o.Actifs[nom] = false;
  Actualise(g.Services.ActualiseGvOp);
}

// Only boxes 1 to 7 are refreshed from the parameters, through StrSimple.
void menParamétrageGravit_Click(TModele& m) {
  TGravite& g = m.Gravite;
  for (int k = 1; k <= 7; ++k) g.GvPa.Texte[k] = StrSimple(g.Parametres.*kParametres[k]);
  g.GvPa.Visible = true;
  Actualise(g.Services.ActualiseGvPa);
}

// Two passes before any store: all eight boxes must parse, then boxes 6 to 8 must be non-zero. The
// first failure shows its message and returns with the parameters unchanged and the dialog still
// shown.
void GvPa_Ok_Click(TModele& m) {
  TGravite& g = m.Gravite;
  auto refuse = [&](int k, const std::string& raison) {
    std::string libelle = kLibellesGvPa[k];
    // "Valeur élasticité population :" is quoted as "Valeur élasticité population".
    if (libelle.size() > 2 && libelle.compare(libelle.size() - 2, 2, " :") == 0) libelle.resize(libelle.size() - 2);
    m.Message = "La valeur de « " + libelle + " » " + raison;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, kTitreGvPa);
  };
  // Slot 0 is unused, matching kParametres.
  float valeurs[9] = {};
  for (int k = 1; k <= 8; ++k) {
    const std::optional<double> v = ValSaisie(g.GvPa.Texte[k], true);
    if (!v) return refuse(k, "doit être un nombre.");
    valeurs[k] = static_cast<float>(*v);
  }
  for (int k : kBoitesNonNulles) {
    if (valeurs[k] == 0) return refuse(k, "ne peut être nulle.");
  }
  for (int k = 1; k <= 8; ++k) g.Parametres.*kParametres[k] = valeurs[k];
  g.GvPa.Visible = false;
  Actualise(g.Services.ActualiseGvPa);
}

void GvPa_Annuler_Click(TModele& m) {
  m.Gravite.GvPa.Visible = false;
  Actualise(m.Gravite.Services.ActualiseGvPa);
}

void menOptionsGravit_Click(TModele& m) {
  TGravite& g = m.Gravite;
  // Each frame's name box shows its current file name before the dialog appears.
  for (const TCadreGvOp& c : CadresGvOp()) g.GvOp.Textes[c.Texte] = (g.Fichiers.*c.Fichier).Fichier;
  g.GvOp.Visible = true;
  Actualise(g.Services.ActualiseGvOp);
}

void ClicOptionGvOp(TModele& m, const std::string& nom) {
  const TCadreGvOp* c = CadreDe(nom);
  // Only the two option buttons of a frame count; its other controls reach this handler without
  // effect.
  if (!c || (nom != c->Non && nom != c->Oui)) return;
  TEtatGvOp& o = m.Gravite.GvOp;
  const bool oui = nom == c->Oui;
  // Both values are set, so exactly one of the pair is chosen.
  o.Valeurs[c->Oui] = oui;
  o.Valeurs[c->Non] = !oui;
  ActiveCadre(o, *c, oui);
  Actualise(m.Gravite.Services.ActualiseGvOp);
}

// Any name is stored as given, with no lookup and no redraw.
void CocheGvOp(TModele& m, const std::string& nom, bool coche) { m.Gravite.GvOp.Valeurs[nom] = coche; }

void BoutonFichierGvOp(TModele& m, const std::string& bouton) {
  const TCadreGvOp* c = CadreDe(bouton);
  // Only a frame's file button is handled.
  if (!c || bouton != c->Bouton) return;
  TFichierGravite& f = m.Gravite.Fichiers.*c->Fichier;
  TChoixFichier choix;
  choix.dossier = DossierDeDepart(m, f.Repertoire);
  choix.nomParDefaut = f.Fichier;
  choix.filtres = {{"Tous fichiers(*.*)", "*.*"}, {"Data(*.dat)", "*.dat"}};
  const auto chemin = m.Plateforme.ChoisitFichierOuvrir(choix);
  // A cancelled chooser or an empty path keeps the current name.
  if (!chemin || chemin->empty()) return;
  // The file keeps the frame's folder: only its name is taken.
  f.Fichier = std::filesystem::path(*chemin).filename().string();
  m.Gravite.GvOp.Textes[c->Texte] = f.Fichier;
  Actualise(m.Gravite.Services.ActualiseGvOp);
}

// Box text and file name are set together; no service is called, so the form is not redrawn.
void TexteGvOpQuitte(TModele& m, const std::string& boite, const std::string& valeur) {
  const TCadreGvOp* c = CadreDe(boite);
  if (!c || boite != c->Texte) return;
  m.Gravite.GvOp.Textes[boite] = valeur;
  (m.Gravite.Fichiers.*c->Fichier).Fichier = valeur;
}

void GvOp_Ok_Click(TModele& m) {
  m.Gravite.GvOp.Visible = false;
  // Starting a run becomes possible only after this dialog is confirmed once.
  m.Menus.Active("menDémarrageGravit", true);
  Actualise(m.Gravite.Services.ActualiseGvOp);
}

void GvOp_Defaut_Click(TModele& m) {
  TEtatGvOp& o = m.Gravite.GvOp;
  // As clicks, so that each frame chosen can be used at once; the flow
  // matrix takes "Non", which is what leaves its "Oui" unchosen.
  for (const char* oui : {"OuiSLP", "Oui3AA", "Oui3AR", "OuiSAA", "OuiAuto"}) ClicOptionGvOp(m, oui);
  ClicOptionGvOp(m, "NonAP");
  // The flow-matrix frame has no editor box, so none is ticked for it.
  for (const char* ecran : {"EcranSLP", "Ecran3AA", "Ecran3AR", "EcranSAA", "EcranAuto"}) o.Valeurs[ecran] = true;
  o.Valeurs["TotSLP"] = o.Valeurs["TotSAA"] = false;
  Actualise(m.Gravite.Services.ActualiseGvOp);
}
