// Flow lists and connection times: the assignment's flow matrix turned into
// a list of valued node pairs, the merge of a value into such a list, the
// transfer value between two modes, and the mean transfer time charged to
// each arc along the minimal paths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct TModele;

// ListeFlux from the off-diagonal non-zero cells of MatFluxOD, by first then
// second index; the matrix is then released.
void ConvertitMatriceFluxEnListe(TModele& m);

// Empties ListeFlux (records 0 and 1 left, NbFlux 0) before a series of
// AjouteOuRemplaceFlux.
void VideListeFlux(TModele& m);

// Adds ("Ajoute") or sets ("Remplace") the value of the first record of the
// pair, in whichever orientation it is stored; appends the pair as given
// when it is absent.
void AjouteOuRemplaceFlux(TModele& m, int32_t origine, int32_t destination, double valeur,
                          const std::string& action);

// 20 between two modes of the speed classes, nothing otherwise. A code the
// mode table does not hold takes the mode the previous look-up found.
std::optional<int16_t> ValeurTransfertEntreModes(TModele& m, int16_t premier, int16_t second);

// Walks every minimal path, charges the transfer value met at each
// intermediate node to the arc arriving there, and adds to each charged
// cell of MatArcsMin the whole part of its mean. False, with a message,
// when the predecessor matrix cannot be completed for the last run.
bool CalculeTempsConnexionParArc(TModele& m);
