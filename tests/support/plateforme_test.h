// A scripted platform: answers come from queues the test fills, and every
// message, prompt and launch is recorded so tests can assert the exact texts.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/plateforme.h"

struct TMessageMontre {
  std::string texte;
  TBoutons boutons;
  TIcone icone;
  std::string titre;
};

// A picture put on the clipboard: the metafile bytes and the strokes the
// bitmap painter drew on a recording surface of the given size.
struct TImageCopiee {
  std::vector<uint8_t> metafichier;
  int largeur = 0, hauteur = 0;
  std::size_t nbTraitsBitmap = 0;
};

struct TLancement {
  std::string programme;
  std::vector<std::string> arguments;
};

class TPlateformeTest : public TPlateforme {
 public:
  // ---- Scripted answers (taken in order; defaults when a queue is empty) ----
  std::deque<TReponse> reponsesMsgBox;             // default: OK / Oui
  std::deque<std::optional<std::string>> reponsesInputBox;  // default: nullopt (Cancel)
  std::deque<std::optional<std::string>> reponsesFichier;   // open and save choosers
  std::deque<std::optional<uint32_t>> reponsesCouleur;
  std::deque<std::optional<std::string>> reponsesDossier;
  std::deque<std::optional<TPoliceChoisie>> reponsesPolice;  // default: nullopt (Cancel)
  bool lancementReussit = true;
  // Run while a message is up, as a modal box runs events of its own.
  std::function<void()> pendantMessage;

  // ---- What was shown ----
  std::vector<TMessageMontre> messages;
  std::vector<std::string> invites;                // InputBox prompts
  std::vector<std::string> defautsInputBox;        // and their default answers
  std::vector<TChoixFichier> choixFichiers;
  std::vector<uint32_t> couleursInitiales;         // colour chooser openings
  std::vector<TPoliceChoisie> policesInitiales;    // font chooser openings
  std::vector<TLancement> lancements;
  std::vector<std::string> envoisTableur;
  std::vector<TImageCopiee> imagesCopiees;
  std::vector<std::pair<bool, int>> barre;
  std::string panneaux[6];
  std::vector<std::string> historiquePanneau5;
  std::vector<TFenetreCalcul> fenetresCalcul;
  bool fenetreCalculVisible = false;
  int profondeurSablier = 0;
  int sabliersPoses = 0;
  int passagesAffichage = 0;  // TraiteEvenementsAffichage calls

  TReponse MsgBox(const std::string& texte, TBoutons boutons, TIcone icone, const std::string& titre) override;
  std::optional<std::string> InputBox(const std::string& invite, const std::string& titre,
                                      const std::string& defaut) override;
  std::optional<std::string> ChoisitFichierOuvrir(const TChoixFichier& choix) override;
  std::optional<std::string> ChoisitFichierEnregistrer(const TChoixFichier& choix) override;
  std::optional<uint32_t> ChoisitCouleur(uint32_t initiale) override;
  std::optional<std::string> ChoisitDossier(const std::string& titre, const std::string& dossier) override;
  std::optional<TPoliceChoisie> ChoisitPolice(const TPoliceChoisie& initiale) override;
  void BarreProgression(bool visible, int valeur) override { barre.emplace_back(visible, valeur); }
  void TextePanneau(int panneau, const std::string& texte) override;
  void AfficheFenetreCalcul(const TFenetreCalcul& etat) override {
    fenetresCalcul.push_back(etat);
    fenetreCalculVisible = true;
  }
  void MasqueFenetreCalcul() override { fenetreCalculVisible = false; }
  void Sablier(bool actif) override;
  bool LanceProgramme(const std::string& programme, const std::vector<std::string>& arguments) override;
  void TraiteEvenementsAffichage() override { ++passagesAffichage; }
  bool EnvoieTableur(const std::string& fichier) override {
    envoisTableur.push_back(fichier);
    return lancementReussit;
  }

  bool CopieImage(const std::vector<uint8_t>& metafichier, int largeur, int hauteur,
                  const std::function<void(TSurface&)>& dessine) override;

  // Texts of the messages shown, in order.
  std::vector<std::string> Textes() const;
};
