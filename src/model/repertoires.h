// The data directory: a folder "data" under a root, with its sub-folders
// for nodes, arcs, value files, maps, pictures and facets, and the working
// folder "reptrav" that receives the result files. The roots are the
// user's folder and the installation folder of TEnvironnement, searched in
// that order; nothing is searched or created elsewhere unless the user
// designates a folder.
#pragma once

#include <string>
#include <vector>

struct TModele;

// Roots searched, in order (the empty ones left out).
std::vector<std::string> RacinesDonnees(const TModele& m);

// First start (no graph folder remembered): the first root holding "data"
// gives the data directory, the node and arc folders and the default node,
// arc and route files. None: the user's folder, and Message says so.
void ChercheRacineDonnees(TModele& m);

// Checks the node, arc and image folders; when the remembered folders have
// all vanished, asks for the data directory (creating it under a folder
// that is not one), remembers it, and completes the root and the data
// directory.
void VerifieRepertoiresDonnees(TModele& m);

// The folder browser: the chosen folder, "" when the user cancels.
std::string ChoisitRepertoire(TModele& m, const std::string& titre);

// The seven folders made under a root the user designates, in order of
// creation: data, noeuds, arcs, cartes, cartes/images, noeudval, arcval.
std::vector<std::string> RepertoiresACreer(const std::string& racine);

// Value, map, picture, facet and zoom folders from the data directory, with
// the default value files and document name.
void FixeSousRepertoires(TModele& m);

// The working folder: data/reptrav, made when missing; when the data
// directory cannot hold it, or is the bundled one of an installation under
// a prefix, reptrav in the user's folder; the data directory itself as a
// last resort.
void FixeRepertoireTravail(TModele& m);

// The installation folder of an executable: the nearest folder above it
// holding the bundled network (data/noeuds/n157eu.dat directly, as a build
// tree does, or under share/vyrzek, as an installed program does); the
// executable's own folder when none does.
std::string TrouveDossierInstallation(const std::string& executable);

// An installation folder found under a prefix (share/vyrzek): it belongs to
// the system and nothing is written in it.
bool EstInstallationSousPrefixe(const std::string& dossierInstallation);
