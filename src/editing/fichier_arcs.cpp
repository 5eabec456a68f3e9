/*
 * Writes the working arcs to a new file the user picks, and runs the disconnected-arc removal that
 * ends in such a write. Path comparison lowers both names one character at a time in the arc
 * files' code page, so two spellings that differ only in letter case count as one file.
 */
#include "editing/fichier_arcs.h"

#include <filesystem>
#include <optional>

#include "editing/nettoyage.h"
#include "editing/primitives_graphe.h"
#include "model/fichiers_graphe.h"
#include "model/modele.h"
#include "platform/texte.h"

namespace {

// Upper and lower case of the letters the arc files' code page knows.
char32_t Minuscule(char32_t c) {
  // Plain letters and the accented capitals from 0xC0 to 0xDE move up by 32, e.g. 0xC9 becomes
  // 0xE9; 0xD7 is left out of that range.
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  switch (c) {
    case 0x152: return 0x153;  // Œ
    case 0x160: return 0x161;  // Š
    case 0x17D: return 0x17E;  // Ž
    case 0x178: return 0xFF;   // Ÿ
    default: return c;
  }
}

std::string EnMinuscules(const std::string& s) {
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) AjouteUtf8(r, Minuscule(DecodeCaractere(s, i)));
  return r;
}

// Clears the writer's flag however the command ends.
struct TEcritureArcsConnectes {
  TModele& m;
  // The flag is raised for the object's lifetime and dropped in the destructor, so an early return
  // or an exception still clears it.
  explicit TEcritureArcsConnectes(TModele& modele) : m(modele) { m.EcritArcsConnectes = true; }
  ~TEcritureArcsConnectes() { m.EcritArcsConnectes = false; }
};

}  // namespace

bool MemeCheminSansCasse(const std::string& a, const std::string& b) { return EnMinuscules(a) == EnMinuscules(b); }

bool EcritFichierArcs(TModele& m) {
  TChoixFichier choix;
  choix.dossier = m.CheminArcs;
  choix.filtres = {{"Tous fichiers(*.*)", "*.*"}, {"Data(*.dat, *.txt)", "*.dat;*.txt"}};
  const std::optional<std::string> choisi = m.Plateforme.ChoisitFichierEnregistrer(choix);
  if (!choisi || choisi->empty()) return false;
  const std::string& chemin = *choisi;
  if (MemeCheminSansCasse(chemin, m.FichierArcs)) {
    m.Message = "Ne donnez pas le même nom que le fichier courant s.v.p.\r( " + chemin + " )";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Critique);
    return false;
  }
  std::error_code ec;
  // With the error_code form, a failed existence test counts as no file and the write goes on.
  if (std::filesystem::exists(chemin, ec)) {
    m.Message = "( " + chemin + " )\rCe fichier existe déjà ; entrez un nom différent.";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation);
    return false;
  }
  TSablier sablier(m.Plateforme);
  if (!SauveFichierArcs(m, chemin)) return false;
  m.Plateforme.TextePanneau(2, TexteLocal(m.Locale, m.NbArcs, false) + " arcs (" + chemin + ") ");
  return true;
}

void menElimineArcsDéconnectés_Click(TModele& m) {
  TSablier sablier(m.Plateforme);
  TEcritureArcsConnectes drapeau(m);
  SupprimeArcsDeconnectes(m);
  ImplementeIndicesArcs(m);
  // Its result is not checked: a cancelled chooser still leaves the removal done and the
  // optimisation offered.
  EcritFichierArcs(m);
  m.Eliminations.BoutonOptimiseHorairesVisible = true;
  m.Menus.Active("menOptimisationHoraire", true);
  m.Plateforme.TextePanneau(2, TexteLocal(m.Locale, m.NbArcs, false) + " arcs ");
}
