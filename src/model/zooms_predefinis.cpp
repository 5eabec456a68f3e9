/*
 * Builds the table of bundled zoom presets, indexed by box number 1 to 18; slot 0 and the unused
 * slots stay at type Aucun. The working code lists are filled from that table. Nodal presets come
 * from Nodal, which takes their folder and file names from arrays indexed by preset number.
 * Multinodal and inverse presets come from Groupe, which points at one of the constant code
 * arrays. The Definit functions copy a code array into CodesZoomMultinodal or CodesZoomInverse,
 * leaving entry 0 unused. DossierZone finds where a preset's files lie.
 */
#include "model/zooms_predefinis.h"

#include <filesystem>
#include <system_error>

#include "model/modele.h"

namespace {

// DefinitNoeudsMultinodal4
constexpr double kCodesZone01[] = {
    10001, 10167, 10276, 10266, 10412, 10165, 10127, 10063,
    10313, 10126,
};
// DefinitNoeudsNodalInverse1
constexpr double kCodesZone03[] = {
    800101, 800102, 800103, 800104, 800105, 800106, 800107, 800108,
};
// DefinitNoeudsMultinodal3
constexpr double kCodesZone04[] = {
    10001, 10004, 10003, 10002, 10276,
};
// DefinitNoeudsMultinodal1
constexpr double kCodesZone05[] = {
    1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008,
    1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016,
    1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024,
    1086, 1087, 1088, 1089, 1090, 1091, 1092, 1093,
    1094, 1095, 1096, 1097, 1098, 1099, 1052,
};
// DefinitNoeudsNodalInverse2
constexpr double kCodesZone07[] = {
    700101, 700102, 700103, 700104, 700105, 700106, 700107, 700108,
};
// DefinitNoeudsNodalInverse3
constexpr double kCodesZone11[] = {
    400101, 400102, 400103, 400104, 400105, 400106, 400107, 400108,
    400109, 400110, 400111, 400112, 400113,
};
// DefinitNoeudsMultinodal2
constexpr double kCodesZone12[] = {
    8001, 7001, 4001, 3001, 8002, 8003, 4002, 8004,
    4003, 7002, 3002, 4004, 7004, 7003, 3003, 3004,
    8031, 4405, 7032, 8172, 4094, 8056, 7408, 4010,
    8169, 4336, 7049,
};
// DefinitNoeudsMultinodal5
constexpr double kCodesZone14[] = {
    1000101, 1000102, 1000103, 1000104, 1000105, 1000106, 1000107, 1000108,
    1000109, 1000110, 1000111, 1000112, 1000113, 1000114, 1000115, 1000116,
    1000117, 1000118, 1000119, 1000120, 1000121, 1000122, 1000123, 1000124,
};


// n indexes four 11-entry arrays, so it must be 0 to 10; only 2, 6 and 10 carry names. Codes stays
// empty and Niveau stays 2.
TZonePredefinie Nodal(const char* libelle, int n, double code) {
  static const char* const kSous[] = {"", "", "ZoneZoom02", "", "", "", "ZoneZoom06", "", "", "", "ZoneZoom10"};
  static const char* const kNoeuds[] = {"", "", "nZone02.dat", "", "", "", "nZone06.dat", "", "", "", "nZone10.dat"};
  static const char* const kArcs[] = {"", "", "aZone02.dat", "", "", "", "aZone06.dat", "", "", "", "aZone10.dat"};
  static const char* const k93[] = {"", "", "pcZone02.dat", "", "", "", "pcZone06.dat", "", "", "", "pcZone10.dat"};
  TZonePredefinie z;
  z.Type = TTypeZoom::Nodal;
  z.Libelle = libelle;
  z.SousDossier = kSous[n];
  z.FichierNoeuds = kNoeuds[n];
  z.FichierArcs = kArcs[n];
  z.FichierNoeuds93 = k93[n];
  z.CodeNodal = code;
  return z;
}

// The span refers to a static array, so the preset can point at it for the program's whole run.
TZonePredefinie Groupe(TTypeZoom type, const char* libelle, const char* sous, const char* noeuds, const char* arcs,
                       std::span<const double> codes, int niveau = 2) {
  TZonePredefinie z;
  z.Type = type;
  z.Libelle = libelle;
  z.SousDossier = sous;
  z.FichierNoeuds = noeuds;
  z.FichierArcs = arcs;
  z.Codes = codes;
  z.Niveau = niveau;
  return z;
}

// Built once, on first call, as a function-local static. Entries 0, 8, 9, 13 and 15 to 18 stay
// default with type Aucun, which ZoneZoom_Click treats as no data.
const TZonePredefinie* Table() {
  static const TZonePredefinie kZones[19] = {
      {},
      Groupe(TTypeZoom::Multinodal, "Agglomération de Rozanange-les-Prés", "ZoneZoom01", "nZone01.dat",
             "aZone01.dat", kCodesZone01, 3),
      Nodal("Liserières-en-Val", 2, 8001),
      Groupe(TTypeZoom::NodalInverse, "Liserières-en-Val", "ZoneZoom03ZI", "nZone03ZI.dat", "aZone03ZI.dat",
             kCodesZone03),
      Groupe(TTypeZoom::Multinodal, "Département fictif", "ZoneZoom04", "nZone04.dat", "aZone04.dat", kCodesZone04),
      Groupe(TTypeZoom::Multinodal, "France, Benelux et Suisse", "ZoneZoom05", "nZone05.dat", "aZone05.dat",
             kCodesZone05),
      Nodal("Toranas-sur-Lys", 6, 7001),
      Groupe(TTypeZoom::NodalInverse, "Toranas-sur-Lys", "ZoneZoom07ZI", "nZone07ZI.dat", "aZone07ZI.dat",
             kCodesZone07),
      {},
      {},
      Nodal("Rozilol", 10, 4001),
      Groupe(TTypeZoom::NodalInverse, "Rozilol", "ZoneZoom11ZI", "nZone11ZI.dat", "aZone11ZI.dat", kCodesZone11),
      Groupe(TTypeZoom::Multinodal, "Région fictive", "ZoneZoom12", "nZone12.dat", "aZone12.dat", kCodesZone12),
      {},
      Groupe(TTypeZoom::Multinodal, "Centre-ville de Rozanange-les-Prés", "ZoneZoom14", "nZone14.dat",
             "aZone14.dat", kCodesZone14, 4),
      {},
      {},
      {},
      {},
  };
  return kZones;
}

bool EstDossierZoom(const std::string& d) {
  // This overload reports a missing or unreadable path as false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_directory(d, ec);
}

// Entry 0 is a zero placeholder, so codes are read from 1 to nb, as RetireCodes and ZoomAdmis do.
// For example, a 5-code list gives nb 5 and a vector of 6.
void Remplit(std::vector<double>& codes, int16_t& nb, std::span<const double> liste) {
  nb = static_cast<int16_t>(liste.size());
  codes.assign(liste.size() + 1, 0.0);
  for (std::size_t i = 0; i < liste.size(); ++i) codes[i + 1] = liste[i];
}

}  // namespace

// There is no range check, so n must lie within the table's 0 to 18.
const TZonePredefinie& ZonePredefinie(int n) { return Table()[n]; }

std::string DossierZone(const TModele& m, const std::string& dossierNiveau, const std::string& relatif,
                        const std::string& sousDossier) {
  // Example: folder "D" and sub-folder "ZoneZoom04" first try "D/ZoneZoom04", then the
  // installation's "data/<relatif>/ZoneZoom04".
  const std::string fin = sousDossier.empty() ? "" : "/" + sousDossier;
  if (EstDossierZoom(dossierNiveau + fin)) return dossierNiveau + fin;
  if (!m.Environnement.DossierInstallation.empty()) {
    const std::string livre = m.Environnement.DossierInstallation + "/data/" + relatif + fin;
    if (EstDossierZoom(livre)) return livre;
  }
  // The named folder is returned even when neither place exists, so callers always get a path.
  return dossierNiveau + fin;
}

// Each Definit function pairs with one table row. Multinodal 1 to 5 take zones 05, 12, 04, 01 and
// 14; the inverse ones take zones 03, 07 and 11.
void DefinitNoeudsMultinodal1(TModele& m) { Remplit(m.Zooms.CodesZoomMultinodal, m.Zooms.NbCodesZoomMultinodal, kCodesZone05); }
void DefinitNoeudsMultinodal2(TModele& m) { Remplit(m.Zooms.CodesZoomMultinodal, m.Zooms.NbCodesZoomMultinodal, kCodesZone12); }
void DefinitNoeudsMultinodal3(TModele& m) { Remplit(m.Zooms.CodesZoomMultinodal, m.Zooms.NbCodesZoomMultinodal, kCodesZone04); }
void DefinitNoeudsMultinodal4(TModele& m) { Remplit(m.Zooms.CodesZoomMultinodal, m.Zooms.NbCodesZoomMultinodal, kCodesZone01); }
void DefinitNoeudsMultinodal5(TModele& m) { Remplit(m.Zooms.CodesZoomMultinodal, m.Zooms.NbCodesZoomMultinodal, kCodesZone14); }
void DefinitNoeudsNodalInverse1(TModele& m) { Remplit(m.Zooms.CodesZoomInverse, m.Zooms.NbCodesZoomInverse, kCodesZone03); }
void DefinitNoeudsNodalInverse2(TModele& m) { Remplit(m.Zooms.CodesZoomInverse, m.Zooms.NbCodesZoomInverse, kCodesZone07); }
void DefinitNoeudsNodalInverse3(TModele& m) { Remplit(m.Zooms.CodesZoomInverse, m.Zooms.NbCodesZoomInverse, kCodesZone11); }

void DefinitNoeudsZone(TModele& m, int n) {
  const TZonePredefinie& z = ZonePredefinie(n);
  // Every type other than NodalInverse fills the multinodal list. A Nodal or Aucun preset has an
  // empty Codes, so it leaves only the placeholder and a count of 0.
  if (z.Type == TTypeZoom::NodalInverse)
    Remplit(m.Zooms.CodesZoomInverse, m.Zooms.NbCodesZoomInverse, z.Codes);
  else
    Remplit(m.Zooms.CodesZoomMultinodal, m.Zooms.NbCodesZoomMultinodal, z.Codes);
}
