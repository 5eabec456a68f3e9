/*
 * Implements the scripted platform. Each dialog call first records what it was asked: the text,
 * the prompt and its default, the chooser options, or the initial colour or font. It then pops the
 * next queued answer, or falls back to a default when that queue is empty. Message boxes default
 * to Oui or OK; the other choosers default to nullopt, which the caller reads as a cancel. Status
 * panels, the hourglass depth and program launches go into counters and lists that tests read
 * afterwards.
 */
#include "support/plateforme_test.h"

#include "support/surface_test.h"

TReponse TPlateformeTest::MsgBox(const std::string& texte, TBoutons boutons, TIcone icone,
                                 const std::string& titre) {
  messages.push_back({texte, boutons, icone, titre});
  // The hook runs after the message is recorded and before an answer is taken. It therefore sees
  // the message already in `messages`, and it may queue further answers or show messages of its
  // own.
  if (pendantMessage) pendantMessage();
  if (!reponsesMsgBox.empty()) {
    const TReponse r = reponsesMsgBox.front();
    reponsesMsgBox.pop_front();
    return r;
  }
  // With no scripted answer, a box offering yes/no, with or without cancel, answers Oui; any other
  // button set answers OK.
  return (boutons == TBoutons::OuiNon || boutons == TBoutons::OuiNonAnnuler) ? TReponse::Oui : TReponse::OK;
}

std::optional<std::string> TPlateformeTest::InputBox(const std::string& invite, const std::string&,
                                                     const std::string& defaut) {
  invites.push_back(invite);
  defautsInputBox.push_back(defaut);
  if (reponsesInputBox.empty()) return std::nullopt;
  auto r = reponsesInputBox.front();
  reponsesInputBox.pop_front();
  return r;
}

std::optional<std::string> TPlateformeTest::ChoisitFichierOuvrir(const TChoixFichier& choix) {
  choixFichiers.push_back(choix);
  if (reponsesFichier.empty()) return std::nullopt;
  auto r = reponsesFichier.front();
  reponsesFichier.pop_front();
  return r;
}

std::optional<std::string> TPlateformeTest::ChoisitFichierEnregistrer(const TChoixFichier& choix) {
  // Save and open share one queue and one record list, so a test scripts both in the order the
  // code asks for them.
  return ChoisitFichierOuvrir(choix);
}

std::optional<TPoliceChoisie> TPlateformeTest::ChoisitPolice(const TPoliceChoisie& initiale) {
  policesInitiales.push_back(initiale);
  if (reponsesPolice.empty()) return std::nullopt;
  auto r = reponsesPolice.front();
  reponsesPolice.pop_front();
  return r;
}

std::optional<uint32_t> TPlateformeTest::ChoisitCouleur(uint32_t initiale) {
  couleursInitiales.push_back(initiale);
  if (reponsesCouleur.empty()) return std::nullopt;
  auto r = reponsesCouleur.front();
  reponsesCouleur.pop_front();
  return r;
}

std::optional<std::string> TPlateformeTest::ChoisitDossier(const std::string&, const std::string&) {
  if (reponsesDossier.empty()) return std::nullopt;
  auto r = reponsesDossier.front();
  reponsesDossier.pop_front();
  return r;
}

void TPlateformeTest::TextePanneau(int panneau, const std::string& texte) {
  // Only panels 1 to 5 are stored; any other number is ignored, and slot 0 of the six-slot array
  // stays unused. Panel 5 also keeps every text it was given, in order.
  if (panneau >= 1 && panneau <= 5) panneaux[panneau] = texte;
  if (panneau == 5) historiquePanneau5.push_back(texte);
}

// The depth rises and falls with each call, so tests can check that it returns to 0 after balanced
// on/off pairs; `sabliersPoses` counts only the times it was switched on.
void TPlateformeTest::Sablier(bool actif) {
  if (actif) {
    ++profondeurSablier;
    ++sabliersPoses;
  } else {
    --profondeurSablier;
  }
}

bool TPlateformeTest::LanceProgramme(const std::string& programme, const std::vector<std::string>& arguments) {
  lancements.push_back({programme, arguments});
  return lancementReussit;
}

std::vector<std::string> TPlateformeTest::Textes() const {
  std::vector<std::string> t;
  for (const auto& m : messages) t.push_back(m.texte);
  return t;
}

bool TPlateformeTest::CopieImage(const std::vector<uint8_t>& metafichier, int largeur, int hauteur,
                                 const std::function<void(TSurface&)>& dessine) {
  // The callback paints on a recording surface of the requested size, and only its stroke count is
  // kept beside the metafile bytes. The call reports success every time.
  TSurfaceTest bitmap(largeur, hauteur);
  dessine(bitmap);
  imagesCopiees.push_back({metafichier, largeur, hauteur, bitmap.traits.size()});
  return true;
}
