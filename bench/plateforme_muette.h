// A platform for the benchmarks: it asks nothing, shows nothing but the
// messages, which go to the error stream.
#pragma once

#include <cstdio>

#include "platform/plateforme.h"

// Nothing waits on the user: MsgBox prints its text to the error stream and returns OK, each
// chooser and the input box return nullopt, launching a program and sending to a spreadsheet
// return false, and the progress, panel, calculation window and hourglass calls do nothing.
class TPlateformeMuette : public TPlateforme {
 public:
  // OK whatever the buttons, so code that goes on only after Oui takes its other branch;
  // TPlateformeOui overrides this.
  TReponse MsgBox(const std::string& texte, TBoutons, TIcone, const std::string&) override {
    std::fprintf(stderr, "%s\n", texte.c_str());
    return TReponse::OK;
  }
  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChoisitFichierOuvrir(const TChoixFichier&) override { return std::nullopt; }
  std::optional<std::string> ChoisitFichierEnregistrer(const TChoixFichier&) override { return std::nullopt; }
  std::optional<uint32_t> ChoisitCouleur(uint32_t) override { return std::nullopt; }
  std::optional<std::string> ChoisitDossier(const std::string&, const std::string&) override { return std::nullopt; }
  void BarreProgression(bool, int) override {}
  void TextePanneau(int, const std::string&) override {}
  void AfficheFenetreCalcul(const TFenetreCalcul&) override {}
  void MasqueFenetreCalcul() override {}
  void Sablier(bool) override {}
  bool LanceProgramme(const std::string&, const std::vector<std::string>&) override { return false; }
  bool EnvoieTableur(const std::string&) override { return false; }
};
