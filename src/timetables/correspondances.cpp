/*
 * Lists the stops of a run where a change can happen, and for the chosen stop the trains that
 * arrive before it and leave after it. RemplitArretsAvecCorrespondances writes one fixed-column
 * line per stop: its time, node code, run number and name. AfficheCorrespondancesPourArret later
 * reads the node, time and run number back from the selected line, and fills the before and after
 * lists through TRecherche. When other modes are asked for, it also lists trains at the far end of
 * walking arcs. AnalyseCorrespondancesMission drives the node timetable analysis for each stop and
 * appends its counts to that stop's line. DisposeCorrespondances shares the window height among
 * the three lists.
 */
#include "timetables/correspondances.h"

#include <algorithm>
#include <cmath>

#include "editing/modif_noeuds.h"
#include "model/arc_horaire.h"
#include "model/classes_modes.h"
#include "model/heures.h"
#include "model/modele.h"
#include "model/modes.h"
#include "platform/texte.h"
#include "timetables/horaires_noeuds.h"
#include "timetables/index_trains.h"
#include "timetables/lignes_horaires.h"

namespace {

constexpr const char* kPieton = " (arc piéton)";
// This mode name stands for every mode. With it, no mode is looked up, and each listed line
// carries its own mode's name.
constexpr const char* kTousModes = "ModeInconnu";

const TArc& ArcCorrespondance(const TModele& m, int32_t k) { return m.Arcs[static_cast<std::size_t>(k)]; }

TEtatCorrespondances& EtatCorrespondances(TModele& m) { return m.HorairesNoeuds.frmCorrespondances; }

// The result is the name of the mode selected in the arc editor's list, or an empty string when
// nothing is selected.
std::string NomModeListe(const TModele& m) {
  const TListe& l = m.Dialogues.ModifArcs.listeModes;
  return l.Selection >= 0 && l.Selection < static_cast<int>(l.Elements.size())
             ? l.Elements[static_cast<std::size_t>(l.Selection)]
             : std::string();
}

// Every arc ending (`arrivant`) or starting at the node, of the mode or of
// every mode (mode 0 and `tous`), until `f` says stop.
template <typename F>
void PourArcsDuNoeud(const TModele& m, const TIndexTrains* index, int32_t noeud, bool arrivant, bool tous,
                     int16_t mode, F f) {
  // With an index, the node's arrivals or departures come as a ready range, filtered by mode
  // unless every mode is asked for.
  if (index) {
    const auto plage = arrivant ? (tous ? index->Arrivees(noeud) : index->Arrivees(noeud, mode))
                                : (tous ? index->Departs(noeud) : index->Departs(noeud, mode));
    for (const int32_t k : plage)
      if (!f(k)) return;
    return;
  }
  for (int32_t k = 1; k <= m.NbArcs; ++k) {
    const TArc& a = ArcCorrespondance(m, k);
    if ((arrivant ? a.IndiceVers : a.IndiceDe) == noeud && (tous || a.Mode == mode) && !f(k)) return;
  }
}

// What the search for the trains around one stop needs: the run, its
// number, where the stop stands in it, and the mode of the search, kept
// apart from the mode each line names.
struct TRecherche {
  TModele& m;
  const TIndexTrains* index;
  const std::vector<int32_t>& mission;
  int32_t train = 0;
  // Where the stop sits in the run. A first stop lists only arrivals, a last stop only departures,
  // and a middle stop both.
  bool premier = false, milieu = false, dernier = false;
  TMode mode;
  TMode modeLigne;

  bool DeLaMission(int32_t k) const {
    // An arc belongs to the run if it has the run's nonzero train number, or if it is one of the
    // run's listed arcs.
    if (train != 0 && NumeroTrain(ArcCorrespondance(m, k)) == train) return true;
    return std::find(mission.begin(), mission.end(), k) != mission.end();
  }
  // More than two arcs of the run share an end with arc k: it is part of
  // the run, or runs along it.
  bool LongeLaMission(int32_t k) const {
    const TArc& a = ArcCorrespondance(m, k);
    int32_t n = 0;
    for (const int32_t j : mission) {
      const TArc& b = ArcCorrespondance(m, j);
      if (b.IndiceDe == a.IndiceDe || b.IndiceVers == a.IndiceVers || a.IndiceDe == b.IndiceVers ||
          a.IndiceVers == b.IndiceDe)
        ++n;
    }
    // For example, an arc that shares an end with three arcs of the run counts as running along it
    // and is left out. An arc that touches only two does not.
    return n > 2;
  }

  void AjouteDuMode(const std::string& nomMode, int32_t noeud, int32_t heure) {
    const bool autres = nomMode == kTousModes;
    // The search mode is replaced by the named one, so later calls in the same search use it too.
    if (!autres) ChercheModeParNom(m, nomMode, mode);
    TEtatCorrespondances& e = EtatCorrespondances(m);
    const auto candidat = [&](int32_t k) {
      const TArc& a = ArcCorrespondance(m, k);
      // A permanent link is no train to change to, in any mode.
      if (!EstHoraire(a) || (!autres && a.Mode != mode.Code)) return false;
      return !DeLaMission(k) && !LongeLaMission(k);
    };
    const auto nom = [&](const TArc& a) {
      // Only all-mode lists name the mode of each line, through modeLigne, which is overwritten on
      // every line.
      if (!autres) return std::string();
      ChercheModeParCode(m, a.Mode, modeLigne);
      return modeLigne.Nom + " ";
    };
    const auto nomNoeud = [&](int32_t i) {
      // Indices outside 1..NbNoeuds give 50 blanks, so the columns stay aligned.
      return i >= 1 && i <= m.NbNoeuds ? TexteFixe(m.Noeuds[static_cast<std::size_t>(i)].Nom, 50)
                                       : std::string(50, ' ');
    };
    if (premier || milieu) {
      PourArcsDuNoeud(m, index, noeud, true, autres, mode.Code, [&](int32_t k) {
        const TArc& a = ArcCorrespondance(m, k);
        // The inequality is strict, so a train arriving at the same minute is not listed. The
        // shown time is the wait, for example 600 - 585 = 15 minutes.
        if (a.HeureArrivee < heure && candidat(k))
          e.ListeCorresAvant.Ajoute(TexteHeure(heure - a.HeureArrivee) + "  " + nom(a) +
                                        FormatNombre(a.NumeroLigne, "000000") + "  " +
                                        FormatNombre(a.dblCodeDe, "0000000000") + "  " + nomNoeud(a.IndiceDe) + " ",
                                    {});
        return true;
      });
    }
    if (milieu || dernier) {
      PourArcsDuNoeud(m, index, noeud, false, autres, mode.Code, [&](int32_t k) {
        const TArc& a = ArcCorrespondance(m, k);
        // Only departures strictly later than the stop's minute are listed. The shown time is how
        // long after the stop the train leaves.
        if (a.HeureDepart > heure && candidat(k))
          e.ListeCorresAprès.Ajoute(TexteHeure(a.HeureDepart - heure) + "  " +
                                        FormatNombre(a.NumeroLigne, "000000") + "  " + nom(a) +
                                        FormatNombre(a.dblCodeVers, "0000000000") + "  " + nomNoeud(a.IndiceVers) +
                                        " ",
                                    {});
        return true;
      });
    }
  }

  // The trains at the far end of every walking arc of the stop, reached
  // after the walk.
  void AjouteAutresModes(int32_t noeud, int32_t heure) {
    // Both walking modes are searched, in and out of the stop.
    for (const int16_t marche : {m.TableModes[kModeMarche5].Code, m.TableModes[kModeMarche3].Code}) {
      std::vector<std::pair<int32_t, int32_t>> bouts;
      for (const bool arrivant : {true, false})
        PourArcsDuNoeud(m, index, noeud, arrivant, false, marche, [&](int32_t k) {
          const TArc& a = ArcCorrespondance(m, k);
          // An incoming walking arc is followed back to its origin, and an outgoing one on to its
          // destination. The time at the far end is the stop's time plus the walk, for example 600
          // + (615 - 610) = 605.
          bouts.emplace_back(arrivant ? a.IndiceDe : a.IndiceVers, heure + a.HeureArrivee - a.HeureDepart);
          return true;
        });
      // At each far end the trains of every mode are listed, using that end's own time.
      for (const auto& [loin, temps] : bouts) AjouteDuMode(kTousModes, loin, temps);
      // When both walking modes share a code, the second pass would list the same ends again, so
      // it is skipped.
      if (m.TableModes[kModeMarche5].Code == m.TableModes[kModeMarche3].Code) break;
    }
  }
};

bool EstArcPieton(const TModele& m, int16_t mode) { return EstModeMarche(m, mode); }

// A train of the mode arrives and nothing of the mode leaves at that very
// minute: someone gets off there.
bool OffreCorrespondance(const TModele& m, const TIndexTrains* index, int32_t noeud, int16_t mode) {
  bool offre = false;
  PourArcsDuNoeud(m, index, noeud, true, false, mode, [&](int32_t k) {
    const TArc& a = ArcCorrespondance(m, k);
    // Arcs that are not timetabled are passed over.
    if (!EstHoraire(a)) return true;
    const int16_t arrivee = a.HeureArrivee;
    bool continue_ = false;
    // A timetabled arrival counts as offering a change only if no departure of the same mode
    // leaves the node at its arrival minute. The search stops at the first such arrival, and the
    // result is false when every arrival is continued.
    if (index) {
      continue_ = !index->Departs(noeud, mode, arrivee).empty();
    } else {
      PourArcsDuNoeud(m, index, noeud, false, false, mode, [&](int32_t j) {
        continue_ = ArcCorrespondance(m, j).HeureDepart == arrivee;
        return !continue_;
      });
    }
    offre = !continue_;
    return !offre;
  });
  return offre;
}

bool ServiParMarche(const TModele& m, const TIndexTrains* index, int32_t noeud) {
  bool servi = false;
  for (const bool arrivant : {true, false})
    PourArcsDuNoeud(m, index, noeud, arrivant, true, 0, [&](int32_t k) {
      servi = EstArcPieton(m, ArcCorrespondance(m, k).Mode);
      return !servi;
    });
  return servi;
}

const TIndexTrains* IndexCorrespondance(TModele& m, TParcours p) {
  return p == TParcours::Indexe ? &TIndexTrains::Prend(m) : nullptr;
}

}  // namespace

std::string FormateLigneArret(const TModele& m, int32_t noeud, int32_t minutes, int32_t numero, bool pieton) {
  const TNoeud& n = m.Noeuds[static_cast<std::size_t>(noeud)];
  // With a five-character time, the code occupies columns 9..18 and the run number columns 20..25.
  // The readers below rely on these positions.
  return TexteHeure(minutes) + "   " + FormatNombre(n.Code, "0000000000") + " " + FormatNombre(numero, "000000") +
         (pieton ? kPieton : "") + "  " + TexteFixe(n.Nom, 50);
}

int32_t LitHeureLigne(const std::string& ligne) {
  // The hour and minute digits are joined into an hhmm number, for example 815 for 08:15, which is
  // then converted to minutes.
  return static_cast<int32_t>(ConvertitHhmmEnMinutes(Val(SousChaine(ligne, 1, 2) + SousChaine(ligne, 4, 2))));
}

int32_t LitNumeroMissionArret(const std::string& ligne) {
  return static_cast<int32_t>(Val(SousChaine(ligne, 20, 6)));
}

int32_t TrouveIndiceNoeudParCode(const TModele& m, double code) {
  // The search is linear, and the first node with the code wins. The result is 0 when no node has
  // it.
  for (int32_t i = 1; i <= m.NbNoeuds; ++i)
    if (m.Noeuds[static_cast<std::size_t>(i)].Code == code) return i;
  return 0;
}

int32_t LitNoeudArret(const TModele& m, const std::string& ligne) {
  return TrouveIndiceNoeudParCode(m, Val(SousChaine(ligne, 9, 10)));
}

void RemplitArretsAvecCorrespondances(TModele& m, const std::vector<int32_t>& mission, TParcours p) {
  TEtatCorrespondances& e = EtatCorrespondances(m);
  PrendModeCourant(m);
  e.ListeGaresCorres.Vide();
  e.ListeCorresAvant.Vide();
  e.ListeCorresAprès.Vide();
  const TIndexTrains* index = IndexCorrespondance(m, p);
  const int16_t mode = m.ModeCourant.Code;
  const auto arret = [&](int32_t noeud, int32_t minutes, int32_t numero) {
    // Ends that are not nodes produce no line.
    if (noeud < 1 || noeud > m.NbNoeuds) return;
    const bool pieton = e.CorresAutresModes && ServiParMarche(m, index, noeud);
    // A stop gets a line if it is served by a walking arc (only when other modes are asked for) or
    // if a train of the current mode ends a trip there.
    if (pieton || OffreCorrespondance(m, index, noeud, mode))
      e.ListeGaresCorres.Lignes.push_back({FormateLigneArret(m, noeud, minutes, numero, pieton), {}, false});
  };
  // Each arc gives its origin at its departure time, and then the last arc's destination is added
  // at its arrival time. An empty run lists nothing.
  for (const int32_t k : mission) arret(ArcCorrespondance(m, k).IndiceDe, ArcCorrespondance(m, k).HeureDepart, ArcCorrespondance(m, k).NumeroLigne);
  if (!mission.empty()) {
    const TArc& dernier = ArcCorrespondance(m, mission.back());
    arret(dernier.IndiceVers, dernier.HeureArrivee, dernier.NumeroLigne);
  }
  Appelle(e.Actualise);
}

void RemplitArretsAvecCorrespondances(TModele& m) { RemplitArretsAvecCorrespondances(m, ArcsMissionListee(m)); }

void AfficheCorrespondancesPourArret(TModele& m, const std::vector<int32_t>& mission, TParcours p) {
  TEtatCorrespondances& e = EtatCorrespondances(m);
  TSablier sablier(m.Plateforme);
  e.ListeCorresAvant.Vide();
  e.ListeCorresAprès.Vide();
  // All four controls are enabled first, then those that do not apply at the run's ends are
  // disabled.
  e.ListeCorresAvantActive = e.LabelAvantActif = e.ListeCorresAprèsActive = e.LabelAprèsActif = true;
  PrendModeCourant(m);
  const TLigneHoraire* ligne = e.ListeGaresCorres.LigneCourante();
  // With no line chosen, both lists stay empty.
  if (!ligne) return;
  // The graph may have changed since the stops were listed.
  const int32_t noeud = LitNoeudArret(m, ligne->Texte);
  if (noeud == 0) return;
  TRecherche r{m, IndexCorrespondance(m, p), mission, 0, false, false, false, {}, {}};
  r.train = LitNumeroMissionArret(ligne->Texte);
  const int32_t heure = LitHeureLigne(ligne->Texte);
  r.mode = m.ModeCourant;
  r.premier = e.ListeGaresCorres.Courante == 0;
  // A run of a single stop is both first and last, so neither list is active and middle is false.
  r.dernier = e.ListeGaresCorres.Courante == static_cast<int>(e.ListeGaresCorres.Lignes.size()) - 1;
  r.milieu = !r.premier && !r.dernier;
  if (r.premier) e.ListeCorresAprèsActive = e.LabelAprèsActif = false;
  if (r.dernier) e.ListeCorresAvantActive = e.LabelAvantActif = false;
  r.AjouteDuMode(NomModeListe(m), noeud, heure);
  if (e.CorresAutresModes) r.AjouteAutresModes(noeud, heure);
  // A number of zero or more gets a leading blank before it in the status text.
  e.StatusBarCorres = "Mission n°: " + (r.train >= 0 ? " " : std::string()) + std::to_string(r.train);
}

void AfficheCorrespondancesPourArret(TModele& m) { AfficheCorrespondancesPourArret(m, ArcsMissionListee(m)); }

void frmCorrespondances_ListeGaresCorres_Click(TModele& m, int position) {
  TEtatCorrespondances& e = EtatCorrespondances(m);
  e.ListeGaresCorres.Choisit(position);
  AfficheCorrespondancesPourArret(m);
  Appelle(e.Actualise);
}

void AnalyseCorrespondancesMission(TModele& m, TParcours p) {
  TEtatCorrespondances& e = EtatCorrespondances(m);
  TEtatHorairesNoeuds& noeuds = m.HorairesNoeuds.frmHorairesNoeuds;
  const TTableCorrespondances& t = m.HorairesNoeuds.Table;
  const double marge = Val(noeuds.MargeMin);
  const std::vector<int32_t> mission = ArcsMissionListee(m);
  const int n = static_cast<int>(e.ListeGaresCorres.Lignes.size());
  for (int k = 1; k < n; ++k) {
    e.ListeGaresCorres.Choisit(k);
    AfficheCorrespondancesPourArret(m, mission, p);
    const std::string ligne = e.ListeGaresCorres.Lignes[static_cast<std::size_t>(k)].Texte;
    const int32_t noeud = LitNoeudArret(m, ligne);
    if (noeud == 0) continue;
    const int32_t heure = LitHeureLigne(ligne);
    // The node editor is opened on the stop, and the node timetable's lists are emptied, so that
    // InitialiseTableCorrespondances refills them for this node.
    TEtatModifNoeuds& editeur = m.Editeurs.ModifNoeuds;
    editeur.ListeModifiable1 = noeud;
    ModifNoeuds_ListeModifiable1_Click(m, editeur);
    noeuds.Visible = true;
    noeuds.ListeDéparts.Vide();
    noeuds.ListeArrivées.Vide();
    InitialiseTableCorrespondances(m);
    // The run's own arrival: it reaches the stop at the minute the stop
    // line shows. A stop without one is left as it is.
    int arrivee = -1;
    for (std::size_t j = 0; j < t.ArcsArriveesNoeud.size() && arrivee < 0; ++j) {
      const int32_t a = t.ArcsArriveesNoeud[j];
      // The first arrival at the line's exact minute is taken as the run's own arrival.
      if (a != 0 && ArcCorrespondance(m, a).HeureArrivee == heure) arrivee = static_cast<int>(j);
    }
    if (arrivee < 0) continue;
    if (!AnalyseCorrespondancesPourArrivee(m, arrivee, static_cast<int>(noeuds.ListeDéparts.Lignes.size()),
                                           static_cast<int>(noeuds.ListeArrivées.Lignes.size()), marge, p))
      continue;
    // t is a reference to the table, so it now holds the counts that
    // AnalyseCorrespondancesPourArrivee just wrote for this stop.
    e.ListeGaresCorres.Lignes[static_cast<std::size_t>(k)].Texte +=
        " " + std::to_string(t.NbDirectionsDansMarge) + "/" + std::to_string(t.NbDirectionsOffertes);
  }
  Appelle(noeuds.Actualise);
  Appelle(e.Actualise);
}

void MontreCorrespondances(TModele& m) {
  TEtatCorrespondances& e = EtatCorrespondances(m);
  e.Visible = true;
  TSablier sablier(m.Plateforme);
  RemplitArretsAvecCorrespondances(m);
}

THauteursCorrespondances DisposeCorrespondances(int32_t hauteurFenetre, int32_t hauteurEtiquette, int32_t nbGares,
                                                int32_t nbAvant, int32_t nbApres) {
  constexpr int32_t kHauteurLigne = 280;
  // A list shorter than its share keeps the height its lines need, and
  // leaves the rest to the next; an empty one keeps room for one line.
  const auto coupe = [](int32_t hauteur, int32_t nb) {
    // Each list is at most as tall as its share, at least one 280-unit line, and never negative.
    return std::max(0, std::min(hauteur, kHauteurLigne * std::max(nb, 1)));
  };
  // For example, a window of 6000 with labels of 250 leaves 4500 to share. Three stops take 840 of
  // their 1500 share. The before list gets (4500 - 840) / 2 = 1830. An empty after list keeps 280.
  const int32_t partage = hauteurFenetre - 6 * hauteurEtiquette;
  THauteursCorrespondances h;
  h.Gares = coupe(partage / 3, nbGares);
  h.Avant = coupe((partage - h.Gares) / 2, nbAvant);
  h.Apres = coupe(partage - h.Gares - h.Avant, nbApres);
  return h;
}
