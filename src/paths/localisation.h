// Location of two or three equipments: for every combination of candidate
// sites, the total distance the inhabitants travel to their nearest site
// (efficiency) or the distance of the node farthest from its nearest site
// (equity), from the path matrix of the last path run. d(x, s) is the
// CheMin value from node x to site s; 32000 (no path) counts as a distance.
//
// Efficiency counts a site node's distance to itself as 1.0 and writes that
// 1.0 into the diagonal of CheMin, where it stays until the next path run;
// it weighs each node by its population when PonderationParPopulation is
// set. Equity reads the diagonal as it stands and weighs nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TModele;

enum class TCritereLocalisation { Efficacite, Equite };

// MatLocalisation2(a, b) for every ordered pair of sites, a = b included.
// False when CheMin does not cover the graph in use or memory is short
// (message shown); MatLocalisation2 is then left empty.
bool CalculeLocalisation2EquipementsEfficacite(TModele& m);
bool CalculeLocalisation2EquipementsEquite(TModele& m);

// The three-site criterion is symmetric in its sites, so only the triples
// a <= b <= c that the location file lists are computed, one row (a, b,
// b..N) at a time, with no (N + 1)^3 array: the values are those of every
// ordering of the triple.
class TLocalisation3 {
 public:
  TLocalisation3(TModele& m, TCritereLocalisation critere);
  ~TLocalisation3();
  TLocalisation3(const TLocalisation3&) = delete;
  TLocalisation3& operator=(const TLocalisation3&) = delete;

  // False when CheMin does not cover the graph in use or memory is short
  // (message shown); nothing can then be asked.
  bool Prete() const { return prete_; }

  // The criterion for the sites (a, b, c), in any order. Asked in the
  // file's order (a outermost, then b, then c) each row is computed once
  // and progress is reported once per first site.
  double Valeur(int32_t a, int32_t b, int32_t c);

 private:
  void CalculeRangee(int32_t a, int32_t b);

  TModele& m_;
  TCritereLocalisation critere_;
  int32_t n_ = 0;
  bool prete_ = false;
  bool pondere_ = false;
  std::vector<double> distances_;  // d(x, s) at x * (n + 1) + s
  std::vector<double> poids_;      // population of x, for the weighted efficiency
  std::vector<double> base_;       // nearer of the sites a and b, for each x
  std::vector<double> rangee_;     // criterion of (a, b, c) for c = b..n
  int32_t rangeeA_ = 0, rangeeB_ = 0;
  int32_t progresA_ = 0;
};

// Every triple a <= b <= c in the file's order, with its criterion.
using TVisiteurLocalisation3 = std::function<void(int32_t a, int32_t b, int32_t c, double valeur)>;
bool CalculeLocalisation3EquipementsEfficacite(TModele& m, const TVisiteurLocalisation3& visiteur);
bool CalculeLocalisation3EquipementsEquite(TModele& m, const TVisiteurLocalisation3& visiteur);

// "Loc1eff.dat" ... "Loc3eq.dat".
std::string NomFichierLocalisation(TCritereLocalisation critere, int32_t nbEquipements);

// The location of 1, 2 or 3 equipments by one criterion, written in the
// working folder: one equipment is the arrival sum (efficiency) or the
// arrival equity, as a node-value file; two and three are the pair and
// triple files. Returns the path written. Any other count computes and
// writes nothing and says why; nothing is returned either when the
// computation or the write failed (their message shown, no file left).
std::optional<std::string> EcritLocalisationEquipements(TModele& m, TCritereLocalisation critere,
                                                        int32_t nbEquipements);
