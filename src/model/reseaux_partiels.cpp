#include "model/reseaux_partiels.h"

#include <optional>
#include <string>
#include <string_view>

#include "model/chargement.h"
#include "model/modele.h"
#include "model/reglages.h"
#include "paths/arcs_minimaux.h"
#include "platform/locale_nombres.h"
#include "platform/texte.h"

namespace {

const std::string kSectionModesPartiels = "Modes de transport";

// Only the private-car road modes carry a speed limit of their own.
bool AVitesseMax(const std::string& nom) { return nom.size() > 3 && nom.compare(nom.size() - 3, 3, " VI") == 0; }

// A number in the exponent form ("1e39", "2,5E-3"), which the speed box does
// not read: it takes digits with the locale's separator only.
bool AExposant(const TLocaleNombres& locale, std::string_view texte) {
  const std::size_t e = texte.find_first_of("eE");
  if (e == std::string_view::npos || !LitNombreLocal(locale, texte.substr(0, e))) return false;
  std::string_view exposant = texte.substr(e + 1);
  while (!exposant.empty() && exposant.back() == ' ') exposant.remove_suffix(1);
  if (!exposant.empty() && (exposant.front() == '-' || exposant.front() == '+')) exposant.remove_prefix(1);
  return !exposant.empty() && exposant.find_first_not_of("0123456789") == std::string_view::npos;
}

// The text of a speed the box refuses, nothing for one it keeps. The speed
// is a single-precision field of the mode: a number beyond its range would
// be stored as an infinity no file and no computation can take.
std::optional<std::string> RefusVitesse(const TLocaleNombres& locale, const std::string& texte) {
  const std::string cite = "La vitesse \"" + texte + "\" ";
  if (AExposant(locale, texte))
    return cite + "n'est pas un nombre que ce champ sait lire : tapez-la en chiffres, sans exposant.";
  const std::optional<double> vitesse = LitNombreLocal(locale, texte);
  if (!vitesse || *vitesse < 0) return cite + "n'est pas un nombre positif ou nul.";
  if (!EstFini(*vitesse, true)) return cite + "est trop grande pour ce champ.";
  return std::nullopt;
}

void Refuse(TModele& m, const std::string& message) {
  m.Message = message;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Réseaux empruntés");
}

}  // namespace

void EnregistreReseauPartiel(TModele& m, const std::string& nom) {
  const TMode& t = m.ModeTrouve;
  EcritIni(m, kSectionModesPartiels, nom + ".Vitesse", StrSimple(t.Vitesse));
  for (int k = 1; k <= kNbModes; ++k) {
    TMode& mode = m.TableModes[k];
    if (mode.Nom != nom) continue;
    mode.Vitesse = t.Vitesse;
    mode.Selectionne = t.Selectionne;
    mode.Oriente = t.Oriente;
    if (AVitesseMax(nom)) mode.VitesseMax = t.VitesseMax;
    return;
  }
}

void ListeRéseauxPartiels_Click(TModele& m) {
  TEtatReseaux& r = m.Dialogues.Reseaux;
  // A text that names no mode leaves the record as the last look-up left it.
  ChercheReseauPartielParNom(m, r.TexteListe(), m.ModeTrouve);
  r.CaractRésPartVisible = true;
  r.NomRésPart = m.ModeTrouve.Nom;
  r.VitesseRésPart = TexteLocal(m.Locale, m.ModeTrouve.Vitesse, true);
  r.VitMaxRésPart = TexteLocal(m.Locale, m.ModeTrouve.VitesseMax, true);
  r.SélectionnéOuiNon = m.ModeTrouve.Selectionne;
  r.OrientéOuiNon = m.ModeTrouve.Oriente;
}

bool Valid_Click(TModele& m) {
  TEtatReseaux& r = m.Dialogues.Reseaux;
  if (const std::optional<std::string> refus = RefusVitesse(m.Locale, r.VitesseRésPart)) {
    Refuse(m, *refus);
    return false;
  }
  const double vitesse = *LitNombreLocal(m.Locale, r.VitesseRésPart);
  const std::optional<double> vitesseMax = LitNombreLocal(m.Locale, r.VitMaxRésPart);
  // The maximum speed is a 16-bit whole number, rounded as the conversion does.
  if (!vitesseMax || ArrondiPair(*vitesseMax) < 0 || ArrondiPair(*vitesseMax) > 32767) {
    Refuse(m, "La vitesse maximale \"" + r.VitMaxRésPart + "\" doit être un nombre de 0 à 32767.");
    return false;
  }
  m.ModeTrouve.Vitesse = static_cast<float>(vitesse);
  m.ModeTrouve.VitesseMax = CInt(*vitesseMax);
  m.ModeTrouve.Selectionne = r.SélectionnéOuiNon;
  m.ModeTrouve.Oriente = r.OrientéOuiNon;
  EnregistreReseauPartiel(m, m.ModeTrouve.Nom);
  return true;
}

void ResValDéfaut_Click(TModele& m) {
  RetablitModesParDefaut(m);
  ChargeParametres(m);
  ListeRéseauxPartiels_Click(m);
}

void ResOk_Click(TModele& m) {
  m.DonneesChargees = false;
  m.Dialogues.Reseaux.Visible = false;
}

void ResAnnule_Click(TModele& m) { ResOk_Click(m); }

void Reseaux_LectFich_Click(TModele& m) {
  m.Affichage.Fenetre.Rafraichit();
  m.DonneesChargees = true;
  m.Dialogues.Reseaux.Visible = false;
  m.Menus.Active("menNodalité", true);
  m.Menus.Active("menZooms", false);
}

void MontreReseaux(TModele& m, bool avecLecture) {
  TEtatReseaux& r = m.Dialogues.Reseaux;
  r.LectFichVisible = avecLecture;
  r.ResOkVisible = !avecLecture;
  // Leaving by the title bar counts as "Annuler".
  m.DonneesChargees = false;
  r.Visible = true;
  if (r.MontreModal) r.MontreModal();
  r.Visible = false;
}

void ModifieReseauxEtRecharge(TModele& m) {
  MontreReseaux(m, true);
  if (m.DonneesChargees) RemplaceGraphe(m, m.FichierNoeuds, m.FichierArcs);
  PrepareMatriceArcsMinimaux(m);
}

void InstalleCommandesReseaux(TModele& m) {
  m.Commandes.Definit("menReseaux", [&m] { ModifieReseauxEtRecharge(m); });
  m.Commandes.Definit("menRéseauxNodalité", [&m] { MontreReseaux(m, false); });
}
