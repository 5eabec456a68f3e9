// What the DXF tests share: the records of a written file, and a small
// network with one node of each kind of name.
#pragma once

#include <string>
#include <vector>

#include "export/fichier_dxf.h"
#include "support/dossier_temporaire.h"
#include "support/graphe_test.h"

using TEnregistrements = std::vector<std::vector<std::string>>;

// A record ends with CR LF; its elements are parted by a bare CR.
inline TEnregistrements LitEnregistrements(const std::string& octets) {
  TEnregistrements r;
  size_t debut = 0;
  while (debut < octets.size()) {
    size_t fin = octets.find("\r\n", debut);
    if (fin == std::string::npos) fin = octets.size();
    std::vector<std::string> elements;
    size_t d = debut;
    for (;;) {
      const size_t cr = octets.find('\r', d);
      if (cr == std::string::npos || cr >= fin) {
        elements.push_back(octets.substr(d, fin - d));
        break;
      }
      elements.push_back(octets.substr(d, cr - d));
      d = cr + 1;
    }
    r.push_back(elements);
    debut = fin + 2;
  }
  return r;
}

// The entity records between "ENTITIES" and its "ENDSEC".
inline TEnregistrements Entites(const TEnregistrements& r) {
  TEnregistrements e;
  bool dedans = false;
  for (const auto& x : r) {
    if (x.size() == 4 && x[3] == "ENTITIES") {
      dedans = true;
      continue;
    }
    if (dedans && x == std::vector<std::string>{"0", "ENDSEC"}) break;
    if (dedans) e.push_back(x);
  }
  return e;
}

//   N1 (100, 200) --AutoRoute--> N2 (150, 260)
//   N2 --Métro--> N3 (0.5, -3.25, z 2)
struct TReseauDXF : TGrapheTest {
  TDossierTemporaire dossier;
  TReseauDXF() : TGrapheTest(3) {
    m.Noeuds[1].X = 100, m.Noeuds[1].Y = 200;
    m.Noeuds[2].X = 150, m.Noeuds[2].Y = 260;
    m.Noeuds[3].X = 0.5f, m.Noeuds[3].Y = -3.25f, m.Noeuds[3].Z = 2;
    m.Noeuds[1].Nom = "Besançon";
    m.Noeuds[2].Nom = "Lyon";
    m.Noeuds[3].Nom = "";
    m.Noeuds[1].Population = 10000;
    m.Noeuds[2].Population = 400;
    Arc(1, 2, m.ModeAutoRoute110VI().Code);
    Arc(2, 3, m.ModeMetro24().Code);
    m.ExportDXF.FichierDXF = dossier / "dessin.dxf";
  }
  std::string Octets() const { return dossier.Lit("dessin.dxf"); }
  TEnregistrements Ecrit() {
    EXPECT_TRUE(EcritFichierDXF(m));
    return LitEnregistrements(Octets());
  }
};
