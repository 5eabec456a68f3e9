#include "thematic/ouverture_valeurs.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <new>
#include <vector>

#include "display/noeuds.h"
#include "display/vue.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "platform/texte.h"
#include "thematic/index_codes.h"
#include "thematic/lecture_valeurs.h"
#include "thematic/valeurs_noeuds.h"

namespace {

const std::vector<TFiltreFichier> kFiltresValeurs = {{"Tous fichiers(*.*)", "*.*"},
                                                     {"Data(*.dat, *.txt)", "*.dat;*.txt"}};

std::string NomSansDossier(const std::string& chemin) { return std::filesystem::path(chemin).filename().string(); }
std::string Dossier(const std::string& chemin) { return std::filesystem::path(chemin).parent_path().string(); }


// Sums of weighted minimal times ("stmP...") are drawn in dark blue; the
// other kinds of files keep the fill colour the user gave the nodes.
void CouleurDuGenreDeValeurs(TModele& m, const std::string& nom) {
  const std::string debut = Gauche(nom, 3);
  const std::string quatrieme = SousChaine(nom, 4, 1);
  if ((debut == "stm" || debut == "STM") && (quatrieme == "P" || quatrieme == "p"))
    m.Affichage.CouleurInterieurNoeuds = CouleurPalette(1);
}

// Heights changed: the bitmap is cleared, the view computed again and the
// nodes drawn anew with their names.
void RedessineNoeudsEnRelief(TModele& m) {
  if (m.Affichage.Ima) m.Affichage.Ima->Efface(RGB(255, 255, 255));
  ProjetteNoeuds(m);
  AfficheNoeuds(m, true, true);
}

void Ouvre(TModele& m, int numero, const std::string* chemin) {
  TValeurs& v = m.Valeurs;
  try {
    VideValeursNoeuds(m);
  } catch (const std::bad_alloc&) {
    SignaleMemoireInsuffisante(m, chemin ? *chemin : numero == 2 ? m.FichierNoeudVal2 : m.FichierNoeudVal1);
    return;
  }

  // Without its folder the dialog starts in the data directory. Only a
  // named file that is missing is worth a message: the folder is looked at
  // quietly.
  const std::string courant = DossierDeDepart(m, m.RepertoireNoeudVal);
  std::string nom;
  if (chemin) {
    m.FichierNoeudVal1 = *chemin;
    v.ModeValeur = "Valeur1";
    nom = NomSansDossier(*chemin);
  } else {
    std::string& fichier = numero == 2 ? m.FichierNoeudVal2 : m.FichierNoeudVal1;
    TChoixFichier choix;
    choix.titre = numero == 2 ? "Fichier noeud-valeur 2 (état initial)..." : "Fichier noeud-valeur 1 (état final)...";
    choix.dossier = courant;
    choix.filtres = kFiltresValeurs;
    choix.nomParDefaut = fichier;
    // Cancelling keeps the proposed name: the current file is opened again.
    const auto choisi = m.Plateforme.ChoisitFichierOuvrir(choix);
    if (choisi) fichier = *choisi;
    m.RepertoireNoeudVal = choisi ? Dossier(*choisi) : courant;
    v.ModeValeur = numero == 2 ? "Valeur2" : "Valeur1";
    nom = NomSansDossier(fichier);
  }

  TSablier sablier(m.Plateforme);
  for (const char* item :
       {"menAfficheRonds", "menAfficheValeur1", "menAfficheDiffAbsolues", "menAfficheDiffRelatives", "menStatistiques"})
    m.Menus.Active(item, true);
  try {
    if (!ExisteFichier(m, m.FichierNoeudVal1)) return;
    LitFichierNoeudValeur1(m, m.FichierNoeudVal1);
    const bool defaut2 = FichierNoeudVal2ParDefaut(m);
    if (!defaut2 && ExisteFichier(m, m.FichierNoeudVal2)) LitFichierNoeudValeur2(m, m.FichierNoeudVal2);
    CalculeValeursNoeuds(m, v.ModeValeur);
    TrieValeursNoeuds(m);
    DimensionneRonds(m, v.ModeValeur);
    if (defaut2) return;
    if (m.Menus.EstCoche("menCodeValEnZ")) {
      IntegreValeursAuZ(m);
      RedessineNoeudsEnRelief(m);
    }
    CouleurDuGenreDeValeurs(m, nom);
    if (v.AfficheStatistiques) v.AfficheStatistiques(m);
  } catch (const std::bad_alloc&) {
    SignaleMemoireInsuffisante(m, m.FichierNoeudVal1);
  } catch (const std::exception&) {
    m.Message = "Erreur dans la lecture des fichiers code-valeur";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
  }
}

}  // namespace

void VideValeursNoeuds(TModele& m) {
  TValeurs& v = m.Valeurs;
  // The records grow with the file as it is read, up to NbNoeudsMax; record 1
  // is there from the start, since file 2 pairs with it even when file 1
  // gave none.
  v.NoeudsVal.assign(m.NbNoeudsMax > 0 ? 2 : 1, TNoeudValeur{});
  v.NoeudsVal.shrink_to_fit();
  v.ValeursNoeuds.assign(static_cast<std::size_t>(std::max(m.NbNoeuds, 0)) + 1, TNoeudValeur{});
  v.FacteursCercles.assign(static_cast<std::size_t>(std::max(m.NbNoeuds, 0)) + 1, 0.0f);
}

void OuvreFichierNoeudValeur(TModele& m, int numero) { Ouvre(m, numero, nullptr); }
void OuvreFichierNoeudValeur(TModele& m, const std::string& chemin) { Ouvre(m, 1, &chemin); }

bool FichierNoeudVal2ParDefaut(const TModele& m) {
  const std::string& f = m.FichierNoeudVal2;
  const std::size_t n = NbCaracteres(f);
  return n >= 10 && SousChaine(f, n - 9, 10) == "stm313.dat";
}

void RelitFichiersNoeudValeur(TModele& m) {
  TEtatStatistiques& s = m.Valeurs.Statistiques;
  s.TypeHoraireVisible = s.ValHoraires != 0;
  TSablier sablier(m.Plateforme);
  try {
    VideValeursNoeuds(m);
    if (!ExisteFichier(m, m.FichierNoeudVal1)) return;
    LitFichierNoeudValeur1(m, m.FichierNoeudVal1);
  } catch (const std::bad_alloc&) {
    SignaleMemoireInsuffisante(m, m.FichierNoeudVal1);
    return;
  } catch (const std::exception&) {
    m.Message = "Erreur dans la lecture des fichiers code-valeur";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
    return;
  }
  if (!FichierNoeudVal2ParDefaut(m) && ExisteFichier(m, m.FichierNoeudVal2))
    LitFichierNoeudValeur2(m, m.FichierNoeudVal2);
}

void IntegreValeursAuZ(TModele& m) {
  const TValeurs& v = m.Valeurs;
  const TIndexCodes index(m.Noeuds, m.NbNoeuds);
  const int32_t n = std::min<int32_t>(v.NbNoeudsVal1, static_cast<int32_t>(v.NoeudsVal.size()) - 1);
  for (int32_t i = 1; i <= n; ++i) {
    // Single precision throughout, so that a value of -1.00001 lies flat.
    const float z = std::fabs(v.NoeudsVal[i].Valeur1 + 1.00001f) / 25000.0f;
    for (const auto& [code, j] : index.Indices(v.NoeudsVal[i].Code)) m.Noeuds[j].Z = z;
  }
}

void AffecteArcValAuRelief(TModele& m) {
  const TValeurs& v = m.Valeurs;
  const int32_t nbVal = std::min<int32_t>(v.NbArcsVal1, static_cast<int32_t>(v.ArcsVal1.size()) - 1);
  const int16_t mode = m.ModeRoute70VI().Code;

  double minimum = 1e7;
  double codeA = 0, codeB = 0;
  for (int32_t i = 1; i <= nbVal; ++i) {
    if (v.ArcsVal1[i].Valeur < minimum) {
      minimum = v.ArcsVal1[i].Valeur;
      codeA = v.ArcsVal1[i].dblCodeDe;
      codeB = v.ArcsVal1[i].dblCodeVers;
    }
  }
  if (minimum == 0) minimum = 1;

  auto relie = [](const TArc& a, double x, double y) {
    return (a.dblCodeDe == x && a.dblCodeVers == y) || (a.dblCodeDe == y && a.dblCodeVers == x);
  };
  // An arc of length 0 gives no speed: it is passed over, and counted.
  int32_t longueursNulles = 0;
  for (int32_t k = 1; k <= m.NbArcs; ++k) {
    const TArc& a = m.Arcs[k];
    if (a.Mode != mode || !relie(a, codeA, codeB)) continue;
    if (a.Longueur == 0) {
      ++longueursNulles;
      continue;
    }
    m.VitesseReference = static_cast<float>(minimum / a.Longueur);
    break;
  }

  // Each record serves one arc: the arcs of a pair take the records of that
  // pair in file order, either way round.
  std::map<std::pair<double, double>, std::vector<int32_t>> parPaire;
  for (int32_t i = 1; i <= nbVal; ++i) {
    const double x = v.ArcsVal1[i].dblCodeDe, y = v.ArcsVal1[i].dblCodeVers;
    parPaire[{std::min(x, y), std::max(x, y)}].push_back(i);
  }
  std::map<std::pair<double, double>, std::size_t> suivant;
  for (int32_t k = 1; k <= m.NbArcs; ++k) {
    TArc& a = m.Arcs[k];
    if (a.Mode != mode) continue;
    const std::pair<double, double> cle{std::min(a.dblCodeDe, a.dblCodeVers), std::max(a.dblCodeDe, a.dblCodeVers)};
    const auto it = parPaire.find(cle);
    if (it == parPaire.end()) continue;
    std::size_t& p = suivant[cle];
    if (p >= it->second.size()) continue;
    a.Temps = static_cast<float>(v.ArcsVal1[it->second[p++]].Valeur);
  }
  MarqueGrapheModifie(m);

  if (longueursNulles > 0) {
    m.Message = "Arcs de longueur nulle ignorés pour la vitesse de référence : " + std::to_string(longueursNulles);
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Relief");
  }
}
