// The platform of a computation run on another thread: it shows nothing
// and asks nothing. It remembers whether the run wanted to speak to the
// user, so that the caller can run it again where the user sees it, and
// the texts given to the message panel, for the caller to show in turn.
#pragma once

#include "platform/plateforme.h"

class TPlateformeSilencieuse : public TPlateforme {
 public:
  bool AParle() const { return aParle_; }
  const std::vector<std::string>& TextesPanneau5() const { return panneau5_; }
  void Oublie() {
    aParle_ = false;
    panneau5_.clear();
  }

  TReponse MsgBox(const std::string&, TBoutons, TIcone, const std::string&) override { return Parle(TReponse::Annuler); }
  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
    return Parle(std::nullopt);
  }
  std::optional<std::string> ChoisitFichierOuvrir(const TChoixFichier&) override { return Parle(std::nullopt); }
  std::optional<std::string> ChoisitFichierEnregistrer(const TChoixFichier&) override { return Parle(std::nullopt); }
  std::optional<uint32_t> ChoisitCouleur(uint32_t) override { return Parle(std::nullopt); }
  std::optional<std::string> ChoisitDossier(const std::string&, const std::string&) override {
    return Parle(std::nullopt);
  }
  std::optional<TPoliceChoisie> ChoisitPolice(const TPoliceChoisie&) override { return Parle(std::nullopt); }
  void BarreProgression(bool, int) override {}
  void TextePanneau(int panneau, const std::string& texte) override {
    if (panneau == 5) panneau5_.push_back(texte);
  }
  void AfficheFenetreCalcul(const TFenetreCalcul&) override {}
  void MasqueFenetreCalcul() override {}
  void Sablier(bool) override {}
  bool LanceProgramme(const std::string&, const std::vector<std::string>&) override { return Parle(false); }
  bool EnvoieTableur(const std::string&) override { return Parle(false); }

 private:
  template <class T>
  T Parle(T reponse) {
    aParle_ = true;
    return reponse;
  }
  bool aParle_ = false;
  std::vector<std::string> panneau5_;
};
