// Arcs with an end that names no node: files of two different networks
// read together, or nodes removed under their arcs. The load says so once,
// and the computations that measure arcs ask once for all of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TModele;

struct TArcsDeconnectes {
  std::vector<int32_t> Arcs;      // indices, increasing
  std::vector<double> CodesAbsents;  // the first codes missing, in the arcs' order, each once
  bool AutresCodes = false;          // more codes are missing than were kept
};

// The working arcs whose origin or destination code is no node's code
// (exact equality). At most nbCodes missing codes are kept.
TArcsDeconnectes RecenseArcsDeconnectes(const TModele& m, std::size_t nbCodes = 5);

// "Arcs déconnectés : 95 arcs sur 95 ont une extrémité qui n'est pas un
// noeud du graphe." and the first codes missing; `ensemble` names what the
// codes were looked for in ("du graphe", "du fichier des noeuds").
std::string TexteArcsDeconnectes(const TModele& m, const TArcsDeconnectes& d, const std::string& ensemble);

// After a load: one box that tells how many arcs join no node of the node
// file, with the first codes missing; nothing when every arc is joined.
void SignaleArcsDeconnectesAuChargement(TModele& m);
