// The zoom presets bundled with the program: the study area each one
// refines, where its files lie under the level n-1 folders, and the node
// codes it takes out of the graph. They agree with data/tools/genere_zooms.py,
// which makes the files.
#pragma once

#include <span>
#include <string>

struct TModele;

enum class TTypeZoom { Aucun, Nodal, NodalInverse, Multinodal };

struct TZonePredefinie {
  TTypeZoom Type = TTypeZoom::Aucun;  // Aucun: a box that is never shown and has no data
  const char* Libelle = "";           // caption of the box
  const char* SousDossier = "";       // under noeuds/niv.n-1 and arcs/niv.n-1
  const char* FichierNoeuds = "";
  const char* FichierArcs = "";     // proposed when the box is clicked
  const char* FichierNoeuds93 = "";  // nodal presets: the node file under vil/niv.n-1
  double CodeNodal = 0;             // nodal presets: the node replaced
  std::span<const double> Codes;    // multinodal and inverse presets
  int Niveau = 2;                   // multinodal presets: the level after the splice
};

// n from 1 to 18 (ZoneZoom01..ZoneZoom18).
const TZonePredefinie& ZonePredefinie(int n);

// The folder of a preset's files under a level n-1 folder ("noeuds/niv.n-1",
// "arcs/niv.n-1", "vil/niv.n-1"), given as the folder the settings name:
// that folder when it holds the preset's sub-folder (or, with an empty
// sub-folder, exists), else the same place in the installation's bundled
// data, else the folder named.
std::string DossierZone(const TModele& m, const std::string& dossierNiveau, const std::string& relatif,
                        const std::string& sousDossier);

// The code lists: each fills CodesZoomMultinodal (or CodesZoomInverse) from
// entry 1, its count set first to the list's length.
void DefinitNoeudsMultinodal1(TModele& m);
void DefinitNoeudsMultinodal2(TModele& m);
void DefinitNoeudsMultinodal3(TModele& m);
void DefinitNoeudsMultinodal4(TModele& m);
void DefinitNoeudsMultinodal5(TModele& m);
void DefinitNoeudsNodalInverse1(TModele& m);
void DefinitNoeudsNodalInverse2(TModele& m);
void DefinitNoeudsNodalInverse3(TModele& m);
// The list of a multinodal or inverse preset.
void DefinitNoeudsZone(TModele& m, int n);
