// Appending to the working graph, and the small tests the editors share.
#pragma once

#include <cstdint>
#include <string>

struct TModele;

// kind "Arcs" appends a working arc at NbArcs + 1; kind "ArcsDéveloppés"
// appends a developed timetable arc after the working arcs, outside NbArcs.
void AjouteArc(TModele& m, const std::string& genre, double codeDe, double codeVers, int16_t indiceDe,
               int16_t indiceVers, int16_t mode, double longueur, double temps, int16_t heureDepart,
               int16_t heureArrivee, const std::string& jours, int32_t numeroLigne, int32_t capacite,
               double vitesse, int16_t vitesseMax);
void AjouteNoeud(TModele& m, const std::string& nom, double code, int32_t population, double x, double y,
                 double z);
bool ExisteNoeud(const TModele& m, double code);
bool EstArcEntreNoeuds(const TModele& m, int32_t a, int32_t b, int32_t c);
