// Reading the node file and the arc file into the copy as read.
#include "model/fichiers_graphe.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/classes_modes.h"
#include "model/colonnes.h"
#include "model/fichiers.h"
#include "model/heures.h"
#include "model/modele.h"
#include "model/progression.h"
#include "platform/texte.h"

namespace {

const char* const kTitreErreurArcs = "Erreur dans le fichier des arcs";
const char* const kTitreErreurNoeuds = "Erreur dans le fichier des noeuds";

bool LitLignes(TModele& m, const std::string& chemin, std::vector<std::string>& lignes) {
  if (!ExisteFichier(m, chemin)) return false;
  if (!LitLignesFichier(chemin, lignes)) {
    m.Message = "Impossible de lire le fichier : " + chemin;
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Erreur");
    return false;
  }
  RetireMarqueOrdreOctets(lignes);
  return true;
}

// Position in the mode table of the mode carrying that code, 0 for none.
int PositionMode(const TModele& m, double code) {
  for (int k = 1; k <= kNbModes; ++k)
    if (m.TableModes[k].Code != 0 && m.TableModes[k].Code == code) return k;
  return 0;
}

std::string TexteJours(double jours) { return TexteFixe(TexteGeneral(jours, false), 7); }

// The lines that the reader could not take as they stand, by cause.
struct TLignesEnErreur {
  std::vector<int32_t> modeInconnu;
  std::vector<int32_t> horsLimites;
  std::vector<int32_t> vitesseNulle;
};

void SignaleLignesEnErreur(TModele& m, const TLignesEnErreur& e, const std::string& fichier, const char* titre) {
  if (e.modeInconnu.empty() && e.horsLimites.empty() && e.vitesseNulle.empty()) return;
  std::string t = "Fichier " + fichier + " :";
  if (!e.modeInconnu.empty())
    t += "\nLignes ignorées, aucun mode n'a ce code : " + TexteNumerosLignes(e.modeInconnu);
  if (!e.horsLimites.empty()) t += "\nLignes ignorées, " + TexteValeurTropGrande(e.horsLimites);
  if (!e.vitesseNulle.empty())
    t += "\nVitesse du mode nulle, temps ou distance laissé à 0 : lignes " + TexteNumerosLignes(e.vitesseNulle);
  m.Message = t;
  m.Plateforme.MsgBox(t, TBoutons::OK, TIcone::Exclamation, titre);
}

bool LitLigneNoeud(const TColonnes& c, TNoeud& n) {
  try {
    const std::string nom = TexteFixe(c.Champ(1, 50), 50);
    n.Nom = SansBlancs(nom).empty() ? TexteFixe("A RENSEIGNER", 50) : nom;
    n.Code = CDbl(Val(c.Champ(52, 10)));
    n.Population = CLng(Val(c.Champ(63, 8)));
    n.X = CSng(Val(c.Champ(72, 8)));
    n.Y = CSng(Val(c.Champ(81, 8)));
    n.Z = CSng(Val(c.Champ(90, 10)));
  } catch (const ErreurDepassement&) {
    return false;
  }
  return true;
}

// The columns of an arc line of a selected mode; times still hhmm.
bool LitLigneArc(const TColonnes& c, const TMode& mode, TArc& a) {
  try {
    a.dblCodeDe = CDbl(Val(c.Champ(1, 10)));
    a.dblCodeVers = CDbl(Val(c.Champ(12, 10)));
    a.Mode = mode.Code;
    a.Longueur = CSng(Val(c.Champ(28, 8)));
    a.Temps = CSng(Val(c.Champ(37, 4)));
    a.HeureDepart = CInt(Val(c.Champ(42, 4)));
    a.HeureArrivee = CInt(Val(c.Champ(47, 4)));
    a.Jours = TexteJours(CDbl(Val(c.Champ(52, 7))));
    a.NumeroLigne = CLng(Val(c.Champ(60, 6)));
    a.Capacite = CLng(Val(c.Champ(67, 6)));
    a.Texte1 = TexteFixe(c.Champ(94, 8), 8);
    a.Texte2 = TexteFixe(c.Champ(103, 8), 8);
    a.NumeroMission = CInt(Val(c.Champ(112, 5)));
  } catch (const ErreurDepassement&) {
    return false;
  }
  a.Vitesse = mode.Vitesse;
  a.VitesseMax = mode.VitesseMax;
  return true;
}

std::string MessageErreurHoraire(const TArc& a, int32_t ligne) {
  return "T.C." + StrDouble(a.dblCodeDe) + "  - " + StrDouble(a.dblCodeVers) + " (ligne" + StrDouble(ligne) +
         " du fichier arcs) :\nHeure de départ =" + StrDouble(a.HeureDepart) +
         "\nHeure d'arrivée =" + StrDouble(a.HeureArrivee) + "\nPrière de corriger cette erreur";
}

std::string MessageValeursNulles(int32_t ligne) {
  return "Ligne" + StrDouble(ligne) +
         " du fichier arcs :\nLa distance et le temps de trajet ont une valeur nulle !\n"
         "Prière de corriger cette erreurVoulez-vous continuer à tester cette erreur ?";
}

// Times of a timetabled arc read as hhmm become minutes. A service across
// midnight keeps its arrival clock time and gets its time across midnight;
// false when even the next day's arrival is not after the departure.
bool ConvertitHoraire(TArc& a) {
  const double depart = a.HeureDepart, arrivee = a.HeureArrivee;
  if (arrivee < depart) {
    const double arriveeLendemain = ConvertitHhmmEnMinutes(arrivee) + 1440;
    const double departMinutes = ConvertitHhmmEnMinutes(depart);
    a.HeureDepart = static_cast<int16_t>(departMinutes);
    a.HeureArrivee = static_cast<int16_t>(arriveeLendemain);
    if (arriveeLendemain <= departMinutes) return false;
    a.Temps = static_cast<float>(arriveeLendemain - departMinutes);
    a.HeureArrivee = static_cast<int16_t>(arriveeLendemain - 1440);
    return true;
  }
  a.HeureDepart = static_cast<int16_t>(ConvertitHhmmEnMinutes(depart));
  a.HeureArrivee = static_cast<int16_t>(ConvertitHhmmEnMinutes(arrivee));
  a.Temps = static_cast<float>(a.HeureArrivee - a.HeureDepart);
  // Two different places at the same minute still need a time that a path
  // can tell from "no arc".
  if (a.HeureDepart == a.HeureArrivee && a.dblCodeDe != a.dblCodeVers) a.Temps = 0.0001f;
  return true;
}

}  // namespace

void SignaleLignesIgnorees(TModele& m, const std::vector<int32_t>& horsLimites, const std::string& fichier,
                           const char* titre) {
  TLignesEnErreur e;
  e.horsLimites = horsLimites;
  SignaleLignesEnErreur(m, e, fichier, titre);
}

bool LitFichierNoeuds(TModele& m, const std::string& chemin, int32_t max, int32_t& nombre) {
  std::vector<std::string> lignes;
  if (!LitLignes(m, chemin, lignes)) return false;

  std::vector<TNoeud> noeuds(1);
  noeuds.reserve(std::min<std::size_t>(static_cast<std::size_t>(std::max(max, 0)), lignes.size()) + 1);
  TLignesEnErreur erreurs;
  TColonnes c;
  int32_t i = 0;
  for (std::size_t l = 0; l < lignes.size() && i < max; ++l) {
    c.Fixe(lignes[l]);
    TNoeud n;
    if (!LitLigneNoeud(c, n)) {
      erreurs.horsLimites.push_back(static_cast<int32_t>(l + 1));
      continue;
    }
    noeuds.push_back(std::move(n));
    ++i;
  }
  m.NoeudsLus = std::move(noeuds);
  m.NbNoeudsLus = nombre = i;
  SignaleLignesEnErreur(m, erreurs, chemin, kTitreErreurNoeuds);
  return true;
}

bool LitFichierArcs(TModele& m, const std::string& chemin, int32_t max, int32_t& nombre) {
  m.HorairesPresents = false;
  std::vector<std::string> lignes;
  if (!LitLignes(m, chemin, lignes)) return false;

  // First pass: the lines of the selected modes, times still hhmm.
  std::vector<TArc> arcs(1);
  std::vector<int32_t> numerosLignes(1);
  const std::size_t capacite = std::min<std::size_t>(static_cast<std::size_t>(std::max(max, 1)), lignes.size() + 1);
  arcs.reserve(capacite);
  numerosLignes.reserve(capacite);
  TLignesEnErreur erreurs;
  TColonnes c;
  int derniereRecherche = 0;  // ModeTrouve ends as the last look-up left it
  bool horaires = false;
  int32_t k = 1;
  for (std::size_t l = 0; l < lignes.size() && k < max; ++l) {
    c.Fixe(lignes[l]);
    const auto numero = static_cast<int32_t>(l + 1);
    if (c.EstBlanche()) continue;  // no record at all, not an error
    const int position = PositionMode(m, Val(c.Champ(23, 4)));
    if (position == 0) {
      erreurs.modeInconnu.push_back(numero);
      continue;
    }
    derniereRecherche = position;
    const TMode& mode = m.TableModes[position];
    if (!mode.Selectionne) continue;
    TArc a;
    if (!LitLigneArc(c, mode, a)) {
      erreurs.horsLimites.push_back(numero);
      continue;
    }
    if (a.HeureDepart + a.HeureArrivee != 0) horaires = true;
    arcs.push_back(std::move(a));
    numerosLignes.push_back(numero);
    ++k;
  }
  const int32_t nbArcs = k - 1;

  // Second pass: minutes, and the times and lengths the modes' speeds give.
  bool demandeValeursNulles = true;
  bool fluxLus = false;
  std::vector<bool> rejetes(static_cast<std::size_t>(nbArcs) + 1, false);
  for (int32_t i = 1; i <= nbArcs; ++i) {
    TArc& a = arcs[static_cast<std::size_t>(i)];
    const int32_t numero = numerosLignes[static_cast<std::size_t>(i)];
    const int position = PositionMode(m, a.Mode);
    const float vitesse = m.TableModes[position].Vitesse;
    bool vitesseManquante = false;
    double derivee = 0;  // a time or length beyond single precision drops the line
    a.Temps = static_cast<float>(ConvertitHhmmEnMinutes(a.Temps));
    if (EstModeHoraire(m, a.Mode)) {
      if (a.HeureDepart > 0 || a.HeureArrivee > 0) {
        if (!ConvertitHoraire(a)) {
          a.ErreurHoraire = true;
          m.Message = MessageErreurHoraire(a, numero);
          m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Critique, kTitreErreurArcs);
        }
      }
    } else if (a.Longueur != 0 && a.Temps == 0) {
      derniereRecherche = position;
      if (vitesse != 0)
        derivee = a.Longueur * 60.0 / vitesse;
      else
        vitesseManquante = true;
      if (!EstFini(derivee, true)) {
        rejetes[static_cast<std::size_t>(i)] = true;
        erreurs.horsLimites.push_back(numero);
        continue;
      }
      a.Temps = static_cast<float>(derivee);
    }
    if (a.Longueur == 0 && a.Temps != 0) {
      derniereRecherche = position;
      if (vitesse != 0)
        derivee = vitesse * static_cast<double>(a.Temps) / 60.0;
      else
        vitesseManquante = true;
      if (!EstFini(derivee, true)) {
        rejetes[static_cast<std::size_t>(i)] = true;
        erreurs.horsLimites.push_back(numero);
        continue;
      }
      a.Longueur = static_cast<float>(derivee);
    }
    if (vitesseManquante) erreurs.vitesseNulle.push_back(numero);
    if (demandeValeursNulles && a.Longueur == 0 && a.Temps == 0 && a.HeureDepart == 0 && a.HeureArrivee == 0) {
      m.Message = MessageValeursNulles(numero);
      if (m.Plateforme.MsgBox(m.Message, TBoutons::OuiNon, TIcone::Aucune, kTitreErreurArcs) == TReponse::Non)
        demandeValeursNulles = false;
    }
    if (a.NumeroLigne != 0) fluxLus = true;
  }

  std::size_t garde = 1;
  for (std::size_t i = 1; i < arcs.size(); ++i) {
    if (rejetes[i]) continue;
    if (garde != i) arcs[garde] = std::move(arcs[i]);
    ++garde;
  }
  arcs.resize(garde);
  std::sort(erreurs.horsLimites.begin(), erreurs.horsLimites.end());

  m.ArcsLus = std::move(arcs);
  m.NbArcsLus = nombre = static_cast<int32_t>(garde - 1);
  m.HorairesPresents = horaires;
  if (derniereRecherche != 0) m.ModeTrouve = m.TableModes[derniereRecherche];
  // Flows make the congestion computation possible; reading never forbids it.
  if (fluxLus) m.Menus.Active("menTempsDébit", true);
  SignaleLignesEnErreur(m, erreurs, chemin, kTitreErreurArcs);
  ImplementeIndicesArcsLus(m);
  return true;
}

void ImplementeIndicesArcsLus(TModele& m) {
  // The installer empties the copies but keeps their counts: never look
  // beyond what the arrays hold.
  const auto total = std::min<int32_t>(m.NbArcsLus, static_cast<int32_t>(m.ArcsLus.size()) - 1);
  const auto nbNoeuds = std::min<int32_t>(m.NbNoeudsLus, static_cast<int32_t>(m.NoeudsLus.size()) - 1);
  AfficheProgression(m, total, 0, "Implémente les indices des arcs provisoires...");

  // The nodes are examined in index order and the search stops once two
  // codes have matched, so only the first two nodes of each code can ever
  // be taken.
  struct TPremiers {
    int32_t premier = 0, second = 0;
  };
  std::unordered_map<double, TPremiers> parCode;
  parCode.reserve(static_cast<std::size_t>(std::max(nbNoeuds, 0)) * 2);
  for (int32_t j = 1; j <= nbNoeuds; ++j) {
    TPremiers& p = parCode[m.NoeudsLus[static_cast<std::size_t>(j)].Code + 0.0];  // -0 is 0
    if (p.premier == 0)
      p.premier = j;
    else if (p.second == 0)
      p.second = j;
  }
  const auto cherche = [&](double code) {
    const auto it = parCode.find(code + 0.0);
    return it == parCode.end() ? TPremiers{} : it->second;
  };

  for (int32_t i = 1; i <= total; ++i) {
    if (i % 10 == 0) AfficheProgression(m, total, i, "Implémente les indices des arcs provisoires...");
    TArc& a = m.ArcsLus[static_cast<std::size_t>(i)];
    int32_t de = 0, vers = 0;
    const TPremiers d = cherche(a.dblCodeDe);
    if (a.dblCodeDe == a.dblCodeVers) {
      // One node matches both ends at once.
      de = vers = d.premier;
    } else {
      const TPremiers v = cherche(a.dblCodeVers);
      // The first two matches in node order; each end keeps the last it got.
      int32_t ordre[4] = {d.premier, d.second, v.premier, v.second};
      std::sort(ordre, ordre + 4);
      int nbCorrespondances = 0;
      for (int32_t j : ordre) {
        if (j == 0) continue;
        if (j == d.premier || j == d.second)
          de = j;
        else
          vers = j;
        if (++nbCorrespondances == 2) break;
      }
    }
    a.IndiceDe = static_cast<int16_t>(de);
    a.IndiceVers = static_cast<int16_t>(vers);
  }
  AfficheProgression(m, total, total, "Implémente les indices des arcs provisoires...");
}
