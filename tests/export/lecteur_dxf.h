// An independent reader of the written drawings: Debian's ezdxf, run by the
// system's Python (the other Pythons of the machine do not see Debian's
// modules). The script prints the version, the audit's errors, the layer
// table and one line per entity, read back through ezdxf's own objects.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/dossier_temporaire.h"

inline constexpr const char* kScriptEzdxf = R"(import sys, ezdxf
def g(v): return "%.15g" % v
def p(v): return " ".join(g(c) for c in v)
doc = ezdxf.readfile(sys.argv[1])
print("VERSION", doc.dxfversion)
print("CALQUES", "|".join(sorted(l.dxf.name for l in doc.layers)))
for e in doc.modelspace():
    t, d = e.dxftype(), e.dxf
    if t == "POINT": print(t, d.layer, p(d.location))
    elif t == "TEXT": print(t, d.layer, p(d.insert), g(d.height), g(d.rotation), d.style, repr(d.text))
    elif t == "CIRCLE": print(t, d.layer, d.color, p(d.center), g(d.radius))
    elif t == "POLYLINE": print(t, d.layer, d.color, g(d.default_start_width), g(d.default_end_width), "/", " / ".join(p(v.dxf.location) for v in e.vertices))
    elif t == "3DFACE": print(t, d.layer, d.color, " / ".join(p(v) for v in (d.vtx0, d.vtx1, d.vtx2, d.vtx3)))
    else: print(t)
a = doc.audit()
print("ERREURS", len(a.errors))
)";

// True when /usr/bin/python3 can import ezdxf.
inline bool EzdxfDisponible() {
  return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
}

// What the script prints for the file, or the reader's error text.
inline std::string LitAvecEzdxf(const TDossierTemporaire& d, const std::string& fichier) {
  const std::string script = d.Ecrit("lecteur_dxf.py", kScriptEzdxf);
  const std::string commande = "PYTHONIOENCODING=utf-8 /usr/bin/python3 '" + script + "' '" + fichier + "' 2>&1";
  std::FILE* p = ::popen(commande.c_str(), "r");
  if (!p) return "popen";
  std::string sortie;
  char tampon[4096];
  size_t n;
  while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
  ::pclose(p);
  return sortie;
}
