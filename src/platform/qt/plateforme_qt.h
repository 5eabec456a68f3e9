// The platform interface on real Qt dialogs.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/plateforme.h"

// Only a pointer to the window is held here.
class TempsDeCalcul;

// Implements TPlateforme on Qt widgets; every dialog opened here is a child of parent_.
class TPlateformeQt : public TPlateforme {
 public:
  explicit TPlateformeQt(QWidget* parent = nullptr) : parent_(parent) {}
  // Affects dialogs opened afterwards; a calculation window already created keeps its old parent.
  void FixeParent(QWidget* parent) { parent_ = parent; }

  // The main window plugs its progress bar and status panels here.
  std::function<void(bool, int)> surBarreProgression;
  // Receives the panel index and text; while it is empty, TextePanneau does nothing.
  std::function<void(int, const std::string&)> surTextePanneau;

  TReponse MsgBox(const std::string& texte, TBoutons boutons, TIcone icone, const std::string& titre) override;
  TReponse MsgBoxDefautNon(const std::string& texte, TBoutons boutons, TIcone icone,
                           const std::string& titre) override;
  std::optional<std::string> InputBox(const std::string& invite, const std::string& titre,
                                      const std::string& defaut) override;
  std::optional<std::string> ChoisitFichierOuvrir(const TChoixFichier& choix) override;
  std::optional<std::string> ChoisitFichierEnregistrer(const TChoixFichier& choix) override;
  std::optional<uint32_t> ChoisitCouleur(uint32_t initiale) override;
  std::optional<std::string> ChoisitDossier(const std::string& titre, const std::string& dossier) override;
  std::optional<TPoliceChoisie> ChoisitPolice(const TPoliceChoisie& initiale) override;  // police_qt.cpp
  void BarreProgression(bool visible, int valeur) override;
  void TextePanneau(int panneau, const std::string& texte) override;
  void AfficheFenetreCalcul(const TFenetreCalcul& etat) override;
  void MasqueFenetreCalcul() override;
  void Sablier(bool actif) override;
  bool LanceProgramme(const std::string& programme, const std::vector<std::string>& arguments) override;
  bool EnvoieTableur(const std::string& fichier) override;
  void TraiteEvenementsAffichage() override;
  bool CopieImage(const std::vector<uint8_t>& metafichier, int largeur, int hauteur,
                  const std::function<void(TSurface&)>& dessine) override;  // presse_papiers_qt.cpp

 private:
  TReponse BoiteMessage(const std::string& texte, TBoutons boutons, TIcone icone, const std::string& titre,
                        bool defautNon);
  std::optional<std::string> ChoisitFichier(const TChoixFichier& choix, bool enregistrer);
  // May be null, and dialogs then open as top-level windows.
  QWidget* parent_ = nullptr;
  // Null until the first AfficheFenetreCalcul, then kept for every later call.
  TempsDeCalcul* fenetreCalcul_ = nullptr;
  // Number of Sablier(true) calls not yet matched by a false; never below zero.
  int profondeurSablier_ = 0;
};
