// A small reader of the TLP grammar, independent of the writer: lists in
// parentheses, quoted strings with the \" and \\ escapes, bare words, and
// comments from ';' to the end of the line. It rebuilds the nodes, the
// edges and every property block.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// One parsed element: a list whose children are in enfants, or a word in texte. cite marks a
// quoted string, so "nodes" or "12" in quotes is not taken for a head or an integer.
struct TElementTLP {
  bool liste = false;
  bool cite = false;
  std::string texte;
  std::vector<TElementTLP> enfants;
};

struct TProprieteTLP {
  std::string type, defautNoeud, defautArete;
  std::map<int, std::string> noeuds, aretes;
};

// aretes is keyed by id, so a repeated edge id keeps its last line. A repeated property name
// merges into one map entry, while ordre lists it twice.
struct TGrapheTLP {
  std::vector<int> noeuds;
  std::map<int, std::pair<int, int>> aretes;
  std::map<std::string, TProprieteTLP> proprietes;
  std::vector<std::string> ordre;  // the property names in file order
};

class TLecteurTLP {
 public:
  explicit TLecteurTLP(const std::string& t) : t_(t) {}

  // Reads top-level lists until only blanks and comments remain. Each must be headed by the bare
  // word nodes, edge or property; anything else throws.
  TGrapheTLP Lit() {
    TGrapheTLP g;
    for (;;) {
      Blancs();
      if (i_ >= t_.size()) break;
      const TElementTLP e = Element();
      if (!e.liste || e.enfants.empty() || e.enfants[0].cite) throw std::runtime_error("liste attendue");
      const std::string& tete = e.enfants[0].texte;
      if (tete == "nodes") {
        for (size_t k = 1; k < e.enfants.size(); ++k) g.noeuds.push_back(Entier(e.enfants[k]));
      } else if (tete == "edge") {
        if (e.enfants.size() != 4) throw std::runtime_error("edge");
        g.aretes[Entier(e.enfants[1])] = {Entier(e.enfants[2]), Entier(e.enfants[3])};
      } else if (tete == "property") {
        // Layout: (property cluster type "name" line...). The cluster id is not checked, the name
        // must be quoted, and at least one line is required.
        if (e.enfants.size() < 5 || !e.enfants[3].cite) throw std::runtime_error("property");
        TProprieteTLP& p = g.proprietes[e.enfants[3].texte];
        g.ordre.push_back(e.enfants[3].texte);
        p.type = e.enfants[2].texte;
        for (size_t k = 4; k < e.enfants.size(); ++k) {
          const TElementTLP& l = e.enfants[k];
          // Every line inside a block has exactly three elements: default with its node and edge
          // defaults, or node or edge with an id and a value.
          if (!l.liste || l.enfants.size() != 3) throw std::runtime_error("ligne de propriété");
          const std::string& genre = l.enfants[0].texte;
          if (genre == "default") {
            p.defautNoeud = l.enfants[1].texte;
            p.defautArete = l.enfants[2].texte;
          } else if (genre == "node") {
            p.noeuds[Entier(l.enfants[1])] = l.enfants[2].texte;
          } else if (genre == "edge") {
            p.aretes[Entier(l.enfants[1])] = l.enfants[2].texte;
          } else {
            throw std::runtime_error("genre " + genre);
          }
        }
      } else {
        throw std::runtime_error("tête " + tete);
      }
    }
    return g;
  }

 private:
  // std::stoi throws on text with no leading number or on overflow. The length check rejects a
  // tail, so "12a" fails rather than reading 12.
  static int Entier(const TElementTLP& e) {
    if (e.liste || e.cite || e.texte.empty()) throw std::runtime_error("entier attendu");
    size_t n = 0;
    const int v = std::stoi(e.texte, &n);
    if (n != e.texte.size()) throw std::runtime_error("entier attendu : " + e.texte);
    return v;
  }
  // A comment runs to '\n', which the next pass then skips as a blank. A ';' inside a quoted
  // string never gets here, because Element consumes the whole string.
  void Blancs() {
    while (i_ < t_.size()) {
      const char c = t_[i_];
      if (c == ';') {
        while (i_ < t_.size() && t_[i_] != '\n') ++i_;
      } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        ++i_;
      } else {
        return;
      }
    }
  }
  // Recursive descent: a '(' starts a list filled with elements until its ')'.
  TElementTLP Element() {
    Blancs();
    if (i_ >= t_.size()) throw std::runtime_error("fin inattendue");
    TElementTLP e;
    if (t_[i_] == '(') {
      ++i_;
      e.liste = true;
      for (;;) {
        Blancs();
        if (i_ >= t_.size()) throw std::runtime_error("parenthèse non fermée");
        if (t_[i_] == ')') {
          ++i_;
          return e;
        }
        e.enfants.push_back(Element());
      }
    }
    if (t_[i_] == ')') throw std::runtime_error("parenthèse en trop");
    if (t_[i_] == '"') {
      ++i_;
      e.cite = true;
      for (;;) {
        if (i_ >= t_.size()) throw std::runtime_error("chaîne non fermée");
        const char c = t_[i_++];
        if (c == '"') return e;
        if (c == '\\') {
          if (i_ >= t_.size()) throw std::runtime_error("échappement");
          e.texte += t_[i_++];
        } else {
          if (c == '\n' || c == '\r') throw std::runtime_error("fin de ligne dans une chaîne");
          e.texte += c;
        }
      }
    }
    // A bare word stops at a blank, a parenthesis or a quote. ';' does not stop it, so "a;b" is
    // one word.
    while (i_ < t_.size() && t_[i_] != ' ' && t_[i_] != '\t' && t_[i_] != '\r' && t_[i_] != '\n' &&
           t_[i_] != '(' && t_[i_] != ')' && t_[i_] != '"')
      e.texte += t_[i_++];
    return e;
  }

  // Only a reference is kept. The text must outlive the reader; TLecteurTLP(t.Ecrit()).Lit() works
  // because the temporary lives until the end of that full expression.
  const std::string& t_;
  size_t i_ = 0;
};
