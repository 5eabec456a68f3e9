#!/usr/bin/env python3
"""Génère les sous-réseaux des zooms de VYRZEK (menu Fichier, « Zoom »).

Chaque zoom est un couple fichier de noeuds / fichier d'arcs rangé dans un
sous-dossier propre de data/noeuds/niv.n-1 et de data/arcs/niv.n-1 :

- zooms nodaux ZoneZoom02, 06, 10 : une ville du jeu 6 remplacée par ses
  quartiers (ceux du jeu 7) ; le fichier de noeuds est aussi copié dans
  data/vil/niv.n-1 (disposition de 1993, noms en « pc ») ;
- zooms nodaux inverses ZoneZoom03, 07, 11 : les quartiers du jeu 7
  regroupés en leur ville ;
- zooms multinodaux : ZoneZoom05 (la France, le Benelux et la Suisse du jeu 1
  à l'échelle nationale), ZoneZoom12 (la région du jeu 6 dans le jeu 4),
  ZoneZoom04 (le département du jeu 5 dans le jeu 4), ZoneZoom01 (une
  agglomération de ce département), ZoneZoom14 (son centre-ville).

Le fichier d'arcs d'un zoom porte les arcs de son sous-réseau et ceux qui le
relient, par leurs codes, aux noeuds qui restent. Le script rejoue chaque
enchaînement de zooms possible et s'arrête si un arc reste déconnecté ou si
le graphe n'est plus d'un seul tenant. Il écrit enfin les listes de codes
(LISEZMOI-zooms.md), que le programme reprend.

Usage : python3 data/tools/genere_zooms.py [dossier_data]
"""

import math
from collections import Counter
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genere_reseau_europe as eu  # noqa: E402
import genere_jeux_donnees as jd  # noqa: E402

NB_NOEUDS_MAX, NB_ARCS_MAX = 1000, 10000

# ---------------------------------------------------------------------------
# Villes réelles ajoutées au jeu 3 pour le zoom national (ZoneZoom05) :
# nom, latitude, longitude, population, altitude (m). Valeurs approchées.
# ---------------------------------------------------------------------------
VILLES_NATIONALES = [
    ("Nîmes", 43.8367, 4.3601, 148000, 39), ("Aix-en-Provence", 43.5297, 5.4474, 143000, 173),
    ("Avignon", 43.9493, 4.8055, 91000, 23), ("Pau", 43.2951, -0.3708, 77000, 200),
    ("La Rochelle", 46.1603, -1.1511, 77000, 5), ("Troyes", 48.2973, 4.0744, 61000, 113),
    ("Nancy", 48.6921, 6.1844, 105000, 212), ("Mulhouse", 47.7508, 7.3359, 109000, 240),
    ("Colmar", 48.0794, 7.3585, 68000, 194), ("Annecy", 45.8992, 6.1294, 130000, 448),
    ("Chambéry", 45.5646, 5.9178, 59000, 270), ("Béziers", 43.3442, 3.2158, 78000, 15),
    ("Narbonne", 43.1844, 3.0038, 55000, 10), ("Carcassonne", 43.2130, 2.3491, 46000, 110),
    ("Agen", 44.2033, 0.6163, 33000, 50), ("Montauban", 44.0176, 1.3550, 61000, 90),
    ("Albi", 43.9289, 2.1464, 49000, 174), ("Rodez", 44.3506, 2.5750, 24000, 572),
    ("Périgueux", 45.1847, 0.7214, 30000, 86), ("Angoulême", 45.6484, 0.1562, 42000, 100),
    ("Niort", 46.3237, -0.4588, 59000, 25), ("Vannes", 47.6582, -2.7608, 53000, 20),
    ("Lorient", 47.7483, -3.3700, 57000, 5), ("Quimper", 47.9960, -4.1020, 63000, 10),
    ("Saint-Brieuc", 48.5136, -2.7653, 44000, 100), ("Saint-Malo", 48.6493, -2.0257, 46000, 10),
    ("Laval", 48.0706, -0.7734, 49000, 70), ("Alençon", 48.4329, 0.0913, 26000, 140),
    ("Évreux", 49.0241, 1.1508, 47000, 66), ("Chartres", 48.4439, 1.4890, 38000, 142),
    ("Beauvais", 49.4295, 2.0807, 56000, 67), ("Compiègne", 49.4179, 2.8261, 40000, 41),
    ("Saint-Quentin", 49.8465, 3.2876, 53000, 100), ("Arras", 50.2910, 2.7775, 41000, 70),
    ("Dunkerque", 51.0343, 2.3768, 87000, 5), ("Boulogne-sur-Mer", 50.7264, 1.6147, 40000, 20),
    ("Valenciennes", 50.3570, 3.5235, 43000, 30), ("Charleville-Mézières", 49.7620, 4.7260, 46000, 150),
    ("Châlons-en-Champagne", 48.9566, 4.3631, 44000, 83), ("Épinal", 48.1724, 6.4496, 32000, 324),
    ("Bourges", 47.0810, 2.3988, 64000, 153), ("Nevers", 46.9909, 3.1591, 33000, 194),
    ("Auxerre", 47.7982, 3.5673, 34000, 120), ("Mâcon", 46.3069, 4.8287, 34000, 175),
    ("Chalon-sur-Saône", 46.7808, 4.8539, 45000, 180), ("Vichy", 46.1277, 3.4253, 25000, 264),
    ("Le Puy-en-Velay", 45.0434, 3.8858, 19000, 629), ("Aurillac", 44.9264, 2.4397, 25000, 622),
    ("Brive-la-Gaillarde", 45.1589, 1.5321, 47000, 142), ("Cahors", 44.4475, 1.4419, 20000, 135),
    ("Tarbes", 43.2328, 0.0781, 42000, 304), ("Mont-de-Marsan", 43.8902, -0.4990, 30000, 50),
    ("Gap", 44.5594, 6.0786, 40000, 735), ("Digne-les-Bains", 44.0925, 6.2356, 16000, 608),
    ("Fréjus", 43.4330, 6.7370, 54000, 10), ("Cannes", 43.5528, 7.0174, 74000, 5),
    ("Belfort", 47.6380, 6.8628, 47000, 360), ("Blois", 47.5861, 1.3359, 46000, 73),
    ("Châteauroux", 46.8103, 1.6913, 43000, 155), ("Saint-Nazaire", 47.2735, -2.2138, 71000, 5),
    # Belgique, Pays-Bas, Luxembourg
    ("Charleroi", 50.4108, 4.4446, 202000, 120), ("Namur", 50.4674, 4.8720, 111000, 80),
    ("Mons", 50.4542, 3.9567, 95000, 40), ("Bruges", 51.2093, 3.2247, 118000, 5),
    ("Ostende", 51.2154, 2.9275, 71000, 5), ("Louvain", 50.8798, 4.7005, 101000, 30),
    ("Malines", 51.0259, 4.4776, 86000, 10), ("Hasselt", 50.9307, 5.3378, 78000, 40),
    ("Groningue", 53.2194, 6.5665, 233000, 5), ("Maastricht", 50.8514, 5.6910, 121000, 50),
    ("Nimègue", 51.8126, 5.8372, 177000, 20), ("Arnhem", 51.9851, 5.8987, 161000, 20),
    ("Tilbourg", 51.5555, 5.0913, 219000, 15), ("Bréda", 51.5719, 4.7683, 184000, 5),
    ("Zwolle", 52.5168, 6.0830, 130000, 5), ("Enschede", 52.2215, 6.8937, 159000, 40),
    ("Leeuwarden", 53.2012, 5.7999, 124000, 5), ("Flessingue", 51.4426, 3.5736, 44000, 5),
    ("Esch-sur-Alzette", 49.4958, 5.9806, 36000, 300),
    # Suisse
    ("Lausanne", 46.5197, 6.6323, 140000, 495), ("Lucerne", 47.0502, 8.3093, 82000, 436),
    ("Saint-Gall", 47.4245, 9.3767, 76000, 670), ("Lugano", 46.0037, 8.9511, 63000, 273),
    ("Neuchâtel", 46.9900, 6.9293, 33000, 430), ("Sion", 46.2331, 7.3606, 34000, 512),
    ("Fribourg", 46.8065, 7.1620, 38000, 610), ("Bienne", 47.1368, 7.2467, 55000, 434),
    ("Winterthour", 47.5001, 8.7502, 114000, 439), ("Coire", 46.8508, 9.5320, 37000, 593),
]
PREMIER_CODE_NATIONAL = 1301
# La zone du zoom national dans la table européenne : la France, le Benelux,
# la Suisse, et Karlsruhe, sur le Rhin, face à Strasbourg.
ZONE_NATIONALE = ["Zurich", "Genève", "Bâle", "Berne", "Karlsruhe"]
PREMIER_BENELUX, NB_BENELUX = "Bruxelles", 10


# ---------------------------------------------------------------------------
# Les installateurs, rejoués sur des listes (codes des extrémités d'arcs)
# ---------------------------------------------------------------------------

NOTE = """# Zooms livrés

Produits par `tools/genere_zooms.py` (relancer le script redonne les mêmes
octets) ; chaque sous-réseau se contrôle ainsi :

    python3 data/tools/verifie_reseau.py --zoom noeuds/n212rf.dat \\
        noeuds/niv.n-1/ZoneZoom02/nZone02.dat arcs/niv.n-1/ZoneZoom02/aZone02.dat

Fichiers : `noeuds/niv.n-1/<dossier>/` et `arcs/niv.n-1/<dossier>/` ; les
fichiers de noeuds des zooms nodaux sont aussi dans `vil/niv.n-1/`
(`pcZone02.dat`...) pour la disposition de 1993. Un fichier d'arcs porte les
arcs du sous-réseau et ceux qui le relient, par leurs codes, aux noeuds qui
restent.

- **ZoneZoom05** (jeu 1) : la France, le Benelux, la Suisse et Karlsruhe
  (39 villes) remplacés par 140 villes réelles : les 36 du jeu 3 avec leurs
  codes, les villes du Benelux et de Suisse du jeu 1 avec les leurs, et 90
  autres (codes 1301 et suivants), positions approchées dans la projection du
  jeu 1 ; réseau illustratif.
- **ZoneZoom12** (jeu 4) : les 27 plus grands lieux de la région du jeu 6
  remplacés par la région à l'échelle du jeu 6 ; les lieux du jeu 4 qui y
  restent gardent leurs codes et leurs arcs.
- **ZoneZoom04** (jeu 4) : les 5 plus grands lieux du département du jeu 5
  remplacés par le département à l'échelle du jeu 5.
- **ZoneZoom01** : les 10 lieux les plus proches de la préfecture du
  département (Rozanange-les-Prés) détaillés en secteurs (24 pour la
  préfecture, 3 pour les autres) ; code d'un secteur = code du lieu × 100 +
  rang, le secteur 1 au lieu même reprenant ses liaisons.
- **ZoneZoom14** : les 24 secteurs de la préfecture détaillés en îlots
  (3 chacun ; code = code du secteur × 100 + rang).
- **ZoneZoom02, 06, 10** (jeu 6) : une ville remplacée par ses quartiers du
  jeu 7 ; **ZoneZoom03, 07, 11** (jeu 7) : les quartiers regroupés en leur
  ville. La liaison directe entre deux de ces villes n'est portée que par le
  fichier du zoom traité le dernier (ordre des cases) : le zoom 10 ou 11 seul
  laisse donc cet arc déconnecté.

| zoom | dossier | noeuds | arcs | codes remplacés |
|---|---|---|---|---|
"""


def c(n):
    return n["code"]


def installe_multinodal(graphe, codes, sous_noeuds, sous_arcs):
    noeuds, arcs = graphe
    codes = set(codes)
    arcs = [a for a in arcs if c(a["de"]) not in codes and c(a["vers"]) not in codes]
    noeuds = [n for n in noeuds if c(n) not in codes]
    return noeuds + sous_noeuds, arcs + sous_arcs


def installe_inverse(graphe, codes, sous_noeuds, sous_arcs):
    return installe_multinodal(graphe, codes, sous_noeuds[:1], sous_arcs)


def verifie_graphe(graphe, nom):
    noeuds, arcs = graphe
    codes = [c(n) for n in noeuds]
    if len(codes) != len(set(codes)):
        raise SystemExit(f"{nom} : codes de noeuds en double")
    presents = set(codes)
    for a in arcs:
        if c(a["de"]) not in presents or c(a["vers"]) not in presents:
            raise SystemExit(f"{nom} : arc déconnecté {c(a['de'])} - {c(a['vers'])}")
    jd.verifie_connexite(noeuds, arcs, nom)


def cle(a):
    return (a["mode"], frozenset((c(a["de"]), c(a["vers"]))))


def sous_reseau_fin(graphe, zone, codes, fins, arcs_fins):
    """Multinodal d'échelle fine : `codes`, des noeuds de la zone, sont
    remplacés par la zone à l'échelle fine, à l'exception des noeuds de la
    zone qui restent dans le graphe (mêmes codes aux deux échelles)."""
    noeuds, arcs = graphe
    codes = set(codes)
    restent = {c(n) for n in noeuds if zone(n) and c(n) not in codes}
    sous_noeuds = [n for n in fins if c(n) not in restent]
    existants = {cle(a) for a in arcs}
    sous_arcs = [a for a in arcs_fins
                 if not (c(a["de"]) in restent and c(a["vers"]) in restent and cle(a) in existants)]
    dans_zone = {c(n) for n in noeuds if zone(n)}
    for a in arcs:
        de, vers = c(a["de"]), c(a["vers"])
        if (de in codes and vers not in dans_zone) or (vers in codes and de not in dans_zone):
            sous_arcs.append(a)
    return sous_noeuds, sous_arcs


def sous_reseau_detaille(graphe, codes, details, arcs_internes):
    """Multinodal par détail : chaque noeud de `codes` devient les noeuds de
    `details[code]`, le premier au même endroit reprenant ses liaisons."""
    _, arcs = graphe
    sous_noeuds = [d for code in codes for d in details[code]]
    sous_arcs = list(arcs_internes)

    def remplace(n):
        return details[c(n)][0] if c(n) in details else n

    for a in arcs:
        if c(a["de"]) in details or c(a["vers"]) in details:
            sous_arcs.append(dict(a, de=remplace(a["de"]), vers=remplace(a["vers"])))
    return sous_noeuds, sous_arcs


def couronne(centre, nombre, rayon, code_de, nom_de):
    """Un centre et des points en couronnes autour de lui."""
    points = []
    for k in range(nombre):
        if k == 0:
            x, y = centre["x"], centre["y"]
        else:
            anneau = 1 + (k - 1) // 8
            rang = (k - 1) % 8
            dans_anneau = min(8, nombre - 1 - 8 * (anneau - 1))
            angle = 2 * math.pi * rang / dans_anneau + 0.3 * anneau
            x = centre["x"] + rayon * anneau * math.cos(angle)
            y = centre["y"] + rayon * anneau * math.sin(angle)
        points.append({"nom": nom_de(k), "code": code_de(k),
                       "population": centre["population"] // nombre + (centre["population"] % nombre if k == 0 else 0),
                       "x": eu.arrondi(x, 3), "y": eu.arrondi(y, 3), "z": centre["z"]})
    return points


def arcs_couronne(points, reseau):
    for autre in points[1:]:
        reseau.ajoute(points[0], autre, jd.ARTERE50)
    anneau = points[1:]
    for a, b in zip(anneau, anneau[1:]):
        if eu.distance(a, b) < 6:
            reseau.ajoute(a, b, jd.BOULEVARD35)


# ---------------------------------------------------------------------------
# Les zooms
# ---------------------------------------------------------------------------

def zoom_national(europe, arcs_europe):
    n3, a3 = jd.jeu3(europe)
    par_nom = {n["nom"]: n for n in europe}
    debut = [n["nom"] for n in europe].index(PREMIER_BENELUX)
    zone = europe[:24] + europe[debut:debut + NB_BENELUX] + [par_nom[v] for v in ZONE_NATIONALE]
    bruts = [eu.projette(lat, lon) for _, lat, lon, _, _ in eu.VILLES]
    dx = eu.MARGE_KM - math.floor(min(x for x, _ in bruts) / 100.0) * 100.0
    dy = eu.MARGE_KM - math.floor(min(y for _, y in bruts) / 100.0) * 100.0
    nouvelles = []
    for rang, (nom, lat, lon, pop, alt) in enumerate(VILLES_NATIONALES):
        x, y = eu.projette(lat, lon)
        nouvelles.append({"nom": nom, "code": PREMIER_CODE_NATIONAL + rang, "population": pop,
                          "x": eu.arrondi(x + dx, 3), "y": eu.arrondi(y + dy, 3), "z": eu.arrondi(alt / 1000.0, 5)})
    fins = n3 + zone[24:] + nouvelles
    codes_zone = {c(n) for n in zone}
    reseau = jd.Reseau()
    for a in a3:
        reseau.ajoute(a["de"], a["vers"], a["mode"])
    internes = [a for a in arcs_europe if c(a["de"]) in codes_zone and c(a["vers"]) in codes_zone]
    for a in internes:
        if a["depart"] + a["arrivee"] == 0:
            reseau.ajoute(a["de"], a["vers"], a["mode"])
    grandes = [n for n in fins if n["population"] >= 100000]
    for a, b in jd.arbre_couvrant(grandes):
        reseau.ajoute(a, b, jd.AUTOROUTE)
    for n in nouvelles:
        for v in jd.plus_proches(n, fins, 2):
            reseau.ajoute(n, v, jd.ROUTE70)
    for a, b in jd.arbre_couvrant(fins):
        reseau.ajoute(a, b, jd.ROUTE70)
    horaires = [a for a in internes if a["depart"] + a["arrivee"] != 0]
    codes = [c(n) for n in zone]
    dans_zone = lambda n: c(n) in codes_zone  # noqa: E731
    sous_noeuds, sous_arcs = sous_reseau_fin((europe, arcs_europe), dans_zone, codes, fins,
                                             reseau.arcs + horaires)
    return codes, sous_noeuds, sous_arcs


def plus_grands_de(noeuds, zone, nombre):
    return [c(n) for n in sorted((n for n in noeuds if zone(n)), key=lambda n: (-n["population"], c(n)))[:nombre]]


def main():
    racine = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    europe = eu.construit_noeuds()
    arcs_europe = eu.construit_arcs(europe)
    lieux = jd.territoire()
    n4, a4, _ = jd.jeu4(lieux)
    n5, a5 = jd.jeu5(lieux)
    n6, agglos = jd.region(lieux)
    b6, _, _ = jd.fichiers_region(n6, agglos)
    n7, b7, _, _ = jd.jeu7(n6, agglos)

    zooms = {}  # numéro -> (codes, noeuds, arcs)

    # Les nodaux et les inverses : les trois agglomérations de la région.
    # Une liaison entre deux agglomérations n'est portée que par le fichier
    # du zoom traité le dernier (ordre des cases) ; l'autre fichier la mène à
    # l'autre ville telle qu'elle est avant son propre zoom.
    par_code7 = {c(n): n for n in n7}
    par_code6 = {c(n): n for n in n6}
    villes = {c(v): [par_code7[c(v) * 100 + k] for k in range(1, nombre + 1)]
              for v, nombre in zip(agglos, jd.QUARTIERS)}
    rang_q = {c(q): i for i, v in enumerate(agglos) for q in villes[c(v)]}
    rang_v = {c(v): i for i, v in enumerate(agglos)}
    for i, ((nodal, inverse), ville) in enumerate(zip(((2, 3), (6, 7), (10, 11)), agglos)):
        quartiers = villes[c(ville)]
        codes_q = {c(q) for q in quartiers}

        def avant_nodal(n):
            # Une autre agglomération pas encore détaillée : sa ville.
            if c(n) in rang_q and rang_q[c(n)] > i:
                return par_code6[c(n) // 100]
            return n

        def avant_inverse(n):
            if c(n) in rang_v and rang_v[c(n)] > i:
                return villes[c(n)][0]
            return n

        arcs_q = [dict(a, de=avant_nodal(a["de"]), vers=avant_nodal(a["vers"])) for a in b7
                  if c(a["de"]) in codes_q or c(a["vers"]) in codes_q]
        zooms[nodal] = ([c(ville)], quartiers, arcs_q)
        arcs_v = [dict(a, de=avant_inverse(a["de"]), vers=avant_inverse(a["vers"])) for a in b6
                  if c(a["de"]) == c(ville) or c(a["vers"]) == c(ville)]
        zooms[inverse] = ([c(q) for q in quartiers], [ville], arcs_v)

    # ZoneZoom05 : la zone nationale dans l'Europe.
    zooms[5] = zoom_national(europe, arcs_europe)

    # ZoneZoom12 : la région du jeu 6 dans le jeu 4.
    region = lambda n: jd.region_de(c(n) // 1000) == jd.REGION_DETAILLEE  # noqa: E731
    codes12 = plus_grands_de(n4, region, 27)
    zooms[12] = (codes12,) + sous_reseau_fin((n4, a4), region, codes12, n6, b6)

    # ZoneZoom04 : le département du jeu 5 dans le jeu 4.
    dept = lambda n: c(n) // 1000 == jd.DEPT_DETAILLE  # noqa: E731
    codes04 = plus_grands_de(n4, dept, 5)
    zooms[4] = (codes04,) + sous_reseau_fin((n4, a4), dept, codes04, n5, a5)
    g404 = installe_multinodal((n4, a4), codes04, *zooms[4][1:])

    # ZoneZoom01 : l'agglomération de la préfecture du département, ses dix
    # lieux les plus proches détaillés en secteurs.
    prefecture = next(n for n in n5 if c(n) == jd.DEPT_DETAILLE * 1000 + 1)
    lieux01 = sorted(n5, key=lambda n: (eu.distance(n, prefecture), c(n)))[:10]
    details01, internes = {}, jd.Reseau()
    for lieu in lieux01:
        nombre = 24 if lieu is prefecture else 3
        rayon = 0.9 if lieu is prefecture else 0.6
        details01[c(lieu)] = couronne(
            lieu, nombre, rayon, lambda k, l=lieu: c(l) * 100 + k + 1,
            lambda k, l=lieu: l["nom"] + (" Centre" if k == 0 else f" Secteur {k + 1}"))
        arcs_couronne(details01[c(lieu)], internes)
    codes01 = [c(n) for n in lieux01]
    zooms[1] = (codes01,) + sous_reseau_detaille(g404, codes01, details01, internes.arcs)
    g40401 = installe_multinodal(g404, codes01, *zooms[1][1:])

    # ZoneZoom14 : le centre-ville, chaque secteur de la préfecture en îlots.
    details14, internes = {}, jd.Reseau()
    for secteur in details01[c(prefecture)]:
        details14[c(secteur)] = couronne(
            secteur, 3, 0.25, lambda k, s=secteur: c(s) * 100 + k + 1,
            lambda k, s=secteur: s["nom"] + (" Place" if k == 0 else f" Ilot {k + 1}"))
        arcs_couronne(details14[c(secteur)], internes)
    codes14 = [c(s) for s in details01[c(prefecture)]]
    zooms[14] = (codes14,) + sous_reseau_detaille(g40401, codes14, details14, internes.arcs)

    # Chaque enchaînement possible garde un graphe d'un seul tenant.
    def multi(g, *numeros):
        for z in numeros:
            g = installe_multinodal(g, zooms[z][0], *zooms[z][1:])
        return g

    def nodal(g, *numeros):
        for z in numeros:
            g = installe_multinodal(g, zooms[z][0], *zooms[z][1:])
        return g

    def inverse(g, *numeros):
        for z in numeros:
            g = installe_inverse(g, zooms[z][0], *zooms[z][1:])
        return g

    verifie_graphe(multi((europe, arcs_europe), 5), "1+05")
    verifie_graphe(multi((n4, a4), 12), "4+12")
    verifie_graphe(multi((n4, a4), 4, 1, 14), "4+04+01+14")
    verifie_graphe(multi((n4, a4), 12, 4, 1, 14), "4+12+04+01+14")
    verifie_graphe(nodal(multi((n4, a4), 12), 2, 6, 10), "4+12 puis nodal")
    g6 = nodal((n6, b6), 2, 6, 10)
    verifie_graphe(g6, "6+nodal")
    if sorted(c(n) for n in g6[0]) != sorted(c(n) for n in n7) or Counter(map(cle, g6[1])) != Counter(map(cle, b7)):
        raise SystemExit("le jeu 6 zoomé n'est pas le jeu 7")
    g7 = inverse((n7, b7), 3, 7, 11)
    verifie_graphe(g7, "7+inverse")
    if sorted(c(n) for n in g7[0]) != sorted(c(n) for n in n6) or Counter(map(cle, g7[1])) != Counter(map(cle, b6)):
        raise SystemExit("le jeu 7 regroupé n'est pas le jeu 6")

    lignes_note = []
    for numero in sorted(zooms):
        codes, noeuds, arcs = zooms[numero]
        suffixe = "ZI" if numero in (3, 7, 11) else ""
        dossier = f"ZoneZoom{numero:02d}{suffixe}"
        if len(noeuds) > NB_NOEUDS_MAX or len(arcs) > NB_ARCS_MAX:
            raise SystemExit(f"{dossier} : {len(noeuds)} noeuds, {len(arcs)} arcs")
        eu.valeurs_tiennent(noeuds, arcs)
        lignes = [eu.ligne_noeud(n) for n in noeuds]
        for sous, nom in ((f"noeuds/niv.n-1/{dossier}", f"nZone{numero:02d}{suffixe}.dat"),) + (
                ((f"vil/niv.n-1", f"pcZone{numero:02d}.dat"),) if numero in (2, 6, 10) else ()):
            os.makedirs(os.path.join(racine, sous), exist_ok=True)
            eu.ecrit(os.path.join(racine, sous, nom), lignes, 99)
        os.makedirs(os.path.join(racine, f"arcs/niv.n-1/{dossier}"), exist_ok=True)
        eu.ecrit(os.path.join(racine, f"arcs/niv.n-1/{dossier}/aZone{numero:02d}{suffixe}.dat"),
                 [eu.ligne_arc(a) for a in arcs], 94)
        lignes_note.append(f"| ZoneZoom{numero:02d} | `{dossier}` | {len(noeuds)} | {len(arcs)} | "
                           f"{len(codes)} : {', '.join(str(x) for x in codes)} |")
        print(f"ZoneZoom{numero:02d} : {len(noeuds)} noeuds, {len(arcs)} arcs, {len(codes)} codes")
    with open(os.path.join(racine, "LISEZMOI-zooms.md"), "w", encoding="utf-8", newline="\n") as f:
        f.write(NOTE + "\n".join(lignes_note) + "\n")


if __name__ == "__main__":
    main()
