#include "timetables/reconstitution_mission.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "model/arc_horaire.h"
#include "model/heures.h"
#include "model/modele.h"
#include "platform/locale_nombres.h"
#include "platform/texte.h"
#include "timetables/horaires_arcs.h"
#include "timetables/index_trains.h"
#include "timetables/lignes_horaires.h"
#include "timetables/lignes_missions.h"

namespace {

constexpr int32_t kMinutesJourReconstitution = 1440;
constexpr const char* kTitreQuestion = "Deux missions (trains)";

// Where the rebuild finds the arcs it considers. Each gives timetabled arcs
// with both ends known, in increasing index order.
class TSource {
 public:
  virtual ~TSource() = default;
  virtual void Arrivant(TModele& m, int16_t mode, int32_t vers, int16_t arrivee, std::vector<int32_t>& arcs) = 0;
  virtual void Partant(TModele& m, int16_t mode, int32_t de, int16_t depart, std::vector<int32_t>& arcs) = 0;
  virtual void DuTrain(TModele& m, int32_t numero, std::vector<int32_t>& arcs) = 0;
  // True when the candidate shares an end with more than two listed arcs.
  virtual bool Adjacent(TModele& m, int32_t candidat, const std::vector<int32_t>& mission) = 0;
};

bool Membre(const TArc& a) { return EstHoraire(a) && a.IndiceDe != 0 && a.IndiceVers != 0; }

// The index's ranges keep increasing index order; so does the filter.
void Membres(const TModele& m, std::span<const int32_t> plage, std::vector<int32_t>& arcs) {
  arcs.clear();
  for (const int32_t k : plage)
    if (Membre(m.Arcs[k])) arcs.push_back(k);
}

// The arcs of a node or of a number are looked up in the index the node
// timetables use; the rebuild keeps only those that can belong to a train.
class TSourceIndex final : public TSource {
 public:
  void Arrivant(TModele& m, int16_t mode, int32_t vers, int16_t arrivee, std::vector<int32_t>& arcs) override {
    Membres(m, TIndexTrains::Prend(m).Arrivees(vers, mode, arrivee), arcs);
  }
  void Partant(TModele& m, int16_t mode, int32_t de, int16_t depart, std::vector<int32_t>& arcs) override {
    Membres(m, TIndexTrains::Prend(m).Departs(de, mode, depart), arcs);
  }
  void DuTrain(TModele& m, int32_t numero, std::vector<int32_t>& arcs) override {
    Membres(m, TIndexTrains::Prend(m).Train(numero), arcs);
  }
  // The records do not change during a rebuild: the listed arcs' own ends
  // are those their lines would read back.
  bool Adjacent(TModele& m, int32_t candidat, const std::vector<int32_t>& mission) override {
    const TArc& a = m.Arcs[candidat];
    int nombre = 0;
    for (const int32_t k : mission) {
      const TArc& b = m.Arcs[k];
      if (b.IndiceDe == a.IndiceDe || b.IndiceVers == a.IndiceVers || a.IndiceDe == b.IndiceVers ||
          a.IndiceVers == b.IndiceDe)
        if (++nombre > 2) return true;
    }
    return false;
  }
};

class TSourceBalayage final : public TSource {
 public:
  void Arrivant(TModele& m, int16_t mode, int32_t vers, int16_t arrivee, std::vector<int32_t>& arcs) override {
    arcs.clear();
    for (int32_t k = 1; k <= m.NbArcs; ++k) {
      const TArc& a = m.Arcs[k];
      if (a.Mode == mode && Membre(a) && a.IndiceVers == vers && a.HeureArrivee == arrivee) arcs.push_back(k);
    }
  }
  void Partant(TModele& m, int16_t mode, int32_t de, int16_t depart, std::vector<int32_t>& arcs) override {
    arcs.clear();
    for (int32_t k = 1; k <= m.NbArcs; ++k) {
      const TArc& a = m.Arcs[k];
      if (a.Mode == mode && Membre(a) && a.IndiceDe == de && a.HeureDepart == depart) arcs.push_back(k);
    }
  }
  void DuTrain(TModele& m, int32_t numero, std::vector<int32_t>& arcs) override {
    arcs.clear();
    for (int32_t k = 1; k <= m.NbArcs; ++k)
      if (m.Arcs[k].NumeroLigne == numero && Membre(m.Arcs[k])) arcs.push_back(k);
  }
  bool Adjacent(TModele& m, int32_t candidat, const std::vector<int32_t>&) override {
    return CompteArcsMissionAdjacents(m, FormateLigneMission(m, candidat));
  }
};

// The mission as it is built: the arcs in running order beside the lines of
// the list, and the minutes run.
class TConstruction {
 public:
  TConstruction(TModele& m, TSource& source)
      : m_(m),
        source_(source),
        liste_(m.Missions.frmMissions.ListeMissions.Lignes),
        numeros_(m.Missions.frmMissions.NumerosTrains) {}

  void Ajoute(int32_t k, bool devant) {
    liste_.insert(devant ? liste_.begin() : liste_.end(), LigneMission(m_, k));
    numeros_.insert(devant ? numeros_.begin() : numeros_.end(), m_.Arcs[k].NumeroLigne);
    arcs_.insert(devant ? arcs_.begin() : arcs_.end(), k);
  }
  void Retire(bool devant) {
    liste_.erase(devant ? liste_.begin() : liste_.end() - 1);
    numeros_.erase(devant ? numeros_.begin() : numeros_.end() - 1);
    arcs_.erase(devant ? arcs_.begin() : arcs_.end() - 1);
  }

  void ParNumero(int32_t numero) {
    std::vector<int32_t> train;
    source_.DuTrain(m_, numero, train);
    // Of consecutive records with one departure, only the first: a train
    // listed twice in a row is one leg.
    std::vector<int32_t> legs;
    for (std::size_t i = 0; i < train.size(); ++i)
      if (i == 0 || m_.Arcs[train[i]].HeureDepart != m_.Arcs[train[i - 1]].HeureDepart) legs.push_back(train[i]);
    for (const int32_t k : EnOrdreDeMarche(legs)) {
      Ajoute(k, false);
      total_ += DureeTrajet(m_.Arcs[k]);
    }
  }

  void ParMarche(int32_t entree) {
    Ajoute(entree, false);
    total_ = m_.Arcs[entree].Temps;
    const int16_t mode = m_.ModeCourant.Code;
    for (bool ajoute = true; ajoute;) {
      ajoute = Etape(mode, true);
      ajoute = Etape(mode, false) || ajoute;
    }
  }

  void EcritLegende() {
    std::string& info = m_.Missions.frmMissions.Info;
    if (arcs_.empty()) {
      info.clear();
      return;
    }
    const TArc& premier = m_.Arcs[arcs_.front()];
    const TArc& dernier = m_.Arcs[arcs_.back()];
    const std::string jours = Val(premier.Jours) == 0 ? "" : " (" + TexteFixe(premier.Jours, 7) + ") ";
    info = std::to_string(premier.NumeroLigne) + "  " + jours + NomNoeud10(m_, premier.IndiceDe) + "   " +
           NomNoeud10(m_, dernier.IndiceVers) + " (" + TexteDieses(double(arcs_.size()) - 1) +
           " arrêts intermédiaires, durée : " + TexteLocal(m_.Locale, ConvertitMinutesEnHhmm(total_), true) + ")";
  }

 private:
  // A train within one day stands in the order of its lines' texts. A train
  // across midnight starts with the leg that no other leg reaches at its
  // departure minute; each other leg follows by its departure counted from
  // that start, a minute earlier by the clock being on the next day.
  std::vector<int32_t> EnOrdreDeMarche(const std::vector<int32_t>& legs) const {
    std::vector<std::string> textes(legs.size());
    for (std::size_t i = 0; i < legs.size(); ++i) textes[i] = FormateLigneMission(m_, legs[i]);
    std::vector<std::size_t> ordre(legs.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return textes[a] < textes[b]; });
    const auto atteint = [&](const TArc& x) {
      for (const int32_t k : legs) {
        const TArc& y = m_.Arcs[k];
        if (&y != &x && y.IndiceVers == x.IndiceDe && (y.HeureArrivee - x.HeureDepart) % kMinutesJourReconstitution == 0)
          return true;
      }
      return false;
    };
    std::size_t debut = ordre.empty() ? 0 : ordre.front();
    for (const std::size_t i : ordre)
      if (!atteint(m_.Arcs[legs[i]])) {
        debut = i;
        break;
      }
    const auto apres = [&](std::size_t i) {
      if (legs.empty()) return 0;
      const int32_t d = (m_.Arcs[legs[i]].HeureDepart - m_.Arcs[legs[debut]].HeureDepart) % kMinutesJourReconstitution;
      return d < 0 ? d + kMinutesJourReconstitution : d;
    };
    std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return apres(a) < apres(b); });
    std::vector<int32_t> resultat;
    resultat.reserve(legs.size());
    for (const std::size_t i : ordre) resultat.push_back(legs[i]);
    return resultat;
  }

  // One step of the walk: the legs that reach the first stop as the train
  // leaves it (`arriere`), or that leave the last stop as it arrives. True
  // when one was taken.
  bool Etape(int16_t mode, bool arriere) {
    const int32_t bout = arriere ? arcs_.front() : arcs_.back();
    const std::string ligneBout = liste_[arriere ? 0 : liste_.size() - 1].Texte;
    const TArc& b = m_.Arcs[bout];
    const int32_t noeud = arriere ? b.IndiceDe : b.IndiceVers;
    if (arriere)
      source_.Arrivant(m_, mode, noeud, b.HeureDepart, candidats_);
    else
      source_.Partant(m_, mode, noeud, b.HeureArrivee, candidats_);
    int32_t garde = 0;
    for (const int32_t c : candidats_) {
      if (source_.Adjacent(m_, c, arcs_)) continue;
      if (garde != 0 && !GardeLeSecond(arriere, ligneBout, noeud, garde, c)) continue;
      if (garde != 0) {
        Retire(arriere);
        total_ -= DureeTrajet(m_.Arcs[garde]);
      }
      Ajoute(c, arriere);
      total_ += DureeTrajet(m_.Arcs[c]);
      garde = c;
    }
    return garde != 0;
  }

  // Two legs meet the train at one stop at one minute: the user keeps one.
  bool GardeLeSecond(bool arriere, const std::string& ligneBout, int32_t noeud, int32_t garde, int32_t candidat) {
    const std::string r = "\r";
    m_.Message = std::string(arriere ? "La mission (train) effectue le trajet suivant :"
                                     : "Le train effectue le trajet suivant :") +
                 r + ligneBout + r +
                 (arriere ? "Deux missions (trains) arrivent à " : "Deux missions (trains) partent de ") +
                 NomNoeud10(m_, noeud) + " à la même heure :" + r + FormateLigneMission(m_, garde) + r +
                 FormateLigneMission(m_, candidat) + r +
                 "Tapez 'Oui' pour garder le premier, et 'Non' pour conserver le second.";
    return m_.Plateforme.MsgBox(m_.Message, TBoutons::OuiNonAnnuler, TIcone::Question, kTitreQuestion) ==
           TReponse::Non;
  }

  TModele& m_;
  TSource& source_;
  std::vector<TLigneHoraire>& liste_;
  std::vector<int32_t>& numeros_;
  std::vector<int32_t> arcs_, candidats_;
  double total_ = 0;
};

void Reconstitue(TModele& m, TSource& source) {
  TSablier sablier(m.Plateforme);
  TEtatMissions& e = m.Missions.frmMissions;
  e.ListeMissions.Vide();
  e.NumerosTrains.clear();
  e.Info.clear();
  e.Visible = true;
  PrendModeCourant(m);
  const TLigneHoraire* choisie = m.Horaires.HorairesArcs.ListeHoraires.LigneCourante();
  const int32_t entree = choisie ? LitLigneHoraire(m, *choisie) : 0;
  if (entree == 0 || !EstHoraire(m.Arcs[entree])) {
    AfficheHorairesArc(m);
    Appelle(e.Actualise);
    return;
  }
  TConstruction c(m, source);
  // A train number is borne by timetabled arcs only, and 0 is none.
  const int32_t numero = m.Arcs[entree].NumeroLigne;
  if (m.Options.chkHorairesIdTrains != 0 && numero != 0)
    c.ParNumero(numero);
  else
    c.ParMarche(entree);
  c.EcritLegende();

  m.Eliminations.EliminationHoraire = true;
  MontreEditeurEtHorairesArcs(m);
  Appelle(e.Actualise);
  Appelle(e.ActualiseCorrespondances);
}

}  // namespace

void MontreEditeurEtHorairesArcs(TModele& m) {
  TEtatModifArcs& editeur = m.Editeurs.ModifArcs;
  editeur.Visible = true;
  Appelle(editeur.Actualise);
  TEtatHorairesArcs& horaires = m.Horaires.HorairesArcs;
  horaires.Visible = true;
  Appelle(horaires.Actualise);
}

void ReconstitueMission(TModele& m) {
  TSourceIndex source;
  Reconstitue(m, source);
}

void ReconstitueMissionParBalayage(TModele& m) {
  TSourceBalayage source;
  Reconstitue(m, source);
}
