#!/usr/bin/env python3
"""Génère les jeux de données 2 à 7 des « Espaces de référence » de VYRZEK.

Le jeu 1 est le réseau européen de genere_reseau_europe.py. Ce script en
reprend les villes, la projection et les règles de calcul des arcs, puis :

- jeu 2 : les capitales et les plus grandes villes de la table européenne
  (67 noeuds), avec leurs codes ; arcs refaits à cette échelle ;
- jeu 3 : 36 villes françaises réelles (les 24 de la table européenne, avec
  leurs codes, et 12 autres) ; autoroutes, routes, rail, ferry, avion ;
- jeux 4 à 7 : un territoire FICTIF, le « Pays fictif », construit par
  tirage déterministe : un pays (508 noeuds), un de ses départements
  (321 noeuds), une de ses régions (212 noeuds) et la même région avec ses
  trois agglomérations détaillées (238 noeuds).

Les codes du territoire fictif sont ceux d'une seule table de lieux :
département × 1000 + rang de la commune ; un quartier d'agglomération a le
code de sa ville × 100 + son rang. Un même lieu a donc le même code dans
tous les jeux, et les sous-réseaux de zoom tirés du même territoire aussi.

Usage : python3 data/tools/genere_jeux_donnees.py [dossier_data]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genere_reseau_europe as eu  # noqa: E402

AVION, FERRY, TGV220, CORAIL, AUTOROUTE, ROUTE70 = eu.AVION, eu.FERRY, eu.TGV220, eu.CORAIL, eu.AUTOROUTE, eu.ROUTE
AUTORAIL = eu.AUTORAIL
ROUTE60, ROUTE50, BOULEVARD35, ARTERE50, BUS25, TRAM45 = 71, 72, 74, 62, 813, 822

HYPOTHESES = dict(eu.HYPOTHESES)
HYPOTHESES.update({
    ROUTE60: (1.30, 60.0, 0),
    ROUTE50: (1.30, 45.0, 0),
    BOULEVARD35: (1.20, 30.0, 0),
    ARTERE50: (1.20, 40.0, 0),
    BUS25: (1.30, 25.0, 0),
    TRAM45: (1.20, 25.0, 0),
})


# ---------------------------------------------------------------------------
# Outils communs
# ---------------------------------------------------------------------------

class Alea:
    """Générateur congruentiel à 64 bits : mêmes tirages sur toute machine et
    toute version de Python."""

    def __init__(self, graine):
        self.etat = graine & 0xFFFFFFFFFFFFFFFF

    def reel(self):
        self.etat = (self.etat * 6364136223846793005 + 1442695040888963407) & 0xFFFFFFFFFFFFFFFF
        return (self.etat >> 11) / float(1 << 53)

    def entre(self, a, b):
        return a + (b - a) * self.reel()

    def entier(self, a, b):
        return a + int(self.reel() * (b - a + 1))


def arc(a, b, mode, detour=None, depart=0, arrivee=0, jours="0000000", numero=0, mission=None):
    detour_mode, vitesse, fixe = HYPOTHESES[mode]
    longueur = eu.arrondi(max(eu.distance(a, b), 0.4) * (detour or detour_mode), 3)
    if depart or arrivee:
        dep, arr = eu.hhmm_en_minutes(depart), eu.hhmm_en_minutes(arrivee)
        temps = arr - dep + (1440 if arr < dep else 0)
    else:
        temps = max(1, eu.entier(longueur * 60.0 / vitesse + fixe))
    return {"de": a, "vers": b, "mode": mode, "longueur": longueur, "temps": temps,
            "depart": depart, "arrivee": arrivee, "jours": jours, "numero": numero,
            "capacite": 0, "mission": mission}


def ligne_arc(a):
    ligne = eu.ligne_arc(a)
    if a.get("mission") is None:
        return ligne
    # Colonnes 95 à 111 blanches (textes libres), mission en colonnes 112 à 116.
    return ligne + " " * 17 + f"{a['mission']:05d}"


def arbre_couvrant(noeuds):
    """Arbre couvrant minimal (Prim) des noeuds, par distance à vol d'oiseau."""
    if len(noeuds) < 2:
        return []
    dans = [False] * len(noeuds)
    meilleur = [math.inf] * len(noeuds)
    parent = [-1] * len(noeuds)
    meilleur[0] = 0
    paires = []
    for _ in range(len(noeuds)):
        i = min((k for k in range(len(noeuds)) if not dans[k]), key=lambda k: (meilleur[k], k))
        dans[i] = True
        if parent[i] >= 0:
            paires.append((noeuds[parent[i]], noeuds[i]))
        for k in range(len(noeuds)):
            if not dans[k]:
                d = eu.distance(noeuds[i], noeuds[k])
                if d < meilleur[k]:
                    meilleur[k], parent[k] = d, i
    return paires


def plus_proches(n, autres, k):
    return sorted((o for o in autres if o is not n), key=lambda o: (eu.distance(n, o), o["code"]))[:k]


class Reseau:
    """Liste d'arcs sans doublon de liaison dans un même mode."""

    def __init__(self):
        self.arcs = []
        self.vus = set()

    def ajoute(self, a, b, mode, **options):
        cle = (mode, frozenset((a["code"], b["code"])))
        if a is b or cle in self.vus:
            return
        self.vus.add(cle)
        self.arcs.append(arc(a, b, mode, **options))


def verifie_connexite(noeuds, arcs, nom):
    restants = eu.composantes(noeuds, arcs, lambda a: a["depart"] + a["arrivee"] == 0)
    if restants:
        raise SystemExit(f"{nom} : noeuds non reliés : " + ", ".join(restants[:5]))


def ecrit_jeu(racine, fichier_noeuds, noeuds, fichiers_arcs):
    eu.valeurs_tiennent(noeuds, [a for arcs in fichiers_arcs.values() for a in arcs])
    eu.ecrit(os.path.join(racine, "noeuds", fichier_noeuds), [eu.ligne_noeud(n) for n in noeuds], 99)
    for chemin, arcs in fichiers_arcs.items():
        complet = os.path.join(racine, "arcs", chemin)
        os.makedirs(os.path.dirname(complet), exist_ok=True)
        # Dans un fichier de missions, chaque ligne a la colonne de mission
        # (0 hors des services).
        missions = any(a.get("mission") is not None for a in arcs)
        lignes = [ligne_arc(dict(a, mission=a.get("mission") or 0) if missions else a) for a in arcs]
        largeur = 116 if missions else 94
        eu.ecrit(complet, lignes, largeur)


# ---------------------------------------------------------------------------
# Jeu 2 : l'Europe des capitales et des grandes villes
# ---------------------------------------------------------------------------

CAPITALES = [
    "Paris", "Madrid", "Lisbonne", "Berlin", "Rome", "Londres", "Dublin", "Bruxelles",
    "Luxembourg", "Amsterdam", "Berne", "Vienne", "Copenhague", "Stockholm", "Oslo",
    "Helsinki", "Tallinn", "Riga", "Vilnius", "Varsovie", "Prague", "Bratislava",
    "Budapest", "Bucarest", "Sofia", "Belgrade", "Zagreb", "Ljubljana", "Sarajevo",
    "Podgorica", "Tirana", "Skopje", "Athènes",
]
# La Valette n'est reliée que par le ferry de Catane : sans Catane, elle
# serait isolée ; elle n'est pas gardée.
# Les ports sans lesquels les îles Britanniques ne seraient reliées au
# continent que par l'air et le rail.
PORTS_JEU2 = ["Calais", "Douvres", "Liverpool"]
NB_JEU2 = 67


def jeu2(noeuds_europe, arcs_europe):
    par_nom = {n["nom"]: n for n in noeuds_europe}
    gardes = {par_nom[c]["code"] for c in CAPITALES + PORTS_JEU2}
    for n in sorted(noeuds_europe, key=lambda n: (-n["population"], n["code"])):
        if len(gardes) == NB_JEU2:
            break
        gardes.add(n["code"])
    noeuds = [n for n in noeuds_europe if n["code"] in gardes]
    # Une liaison par mode entre deux villes gardées qu'un chemin de ce mode
    # relie en Europe sans passer par une autre ville gardée.
    reseau = Reseau()
    modes = []
    for a in arcs_europe:
        if a["depart"] + a["arrivee"] == 0 and a["mode"] not in modes:
            modes.append(a["mode"])
    for mode in modes:
        voisins = {}
        for a in arcs_europe:
            if a["mode"] == mode and a["depart"] + a["arrivee"] == 0:
                voisins.setdefault(a["de"]["code"], []).append(a["vers"])
                voisins.setdefault(a["vers"]["code"], []).append(a["de"])
        for n in noeuds:
            vus, pile = {n["code"]}, [n]
            while pile:
                for v in voisins.get(pile.pop()["code"], []):
                    if v["code"] in vus:
                        continue
                    vus.add(v["code"])
                    if v["code"] in gardes:
                        if n["code"] < v["code"]:
                            reseau.ajoute(n, v, mode)
                    else:
                        pile.append(v)
    verifie_connexite(noeuds, reseau.arcs, "jeu 2")
    restants = eu.composantes(noeuds, reseau.arcs, lambda a: a["mode"] in eu.MODES_ROUTE_FERRY)
    if restants:
        raise SystemExit("jeu 2 : noeuds non reliés par la route et le ferry : " + ", ".join(restants))
    return noeuds, reseau.arcs


# ---------------------------------------------------------------------------
# Jeu 3 : 36 villes françaises
# ---------------------------------------------------------------------------

VILLES_FRANCE_EN_PLUS = [
    ("Reims", 49.2583, 4.0317, 182000, 83),
    ("Le Havre", 49.4944, 0.1079, 170000, 5),
    ("Saint-Étienne", 45.4397, 4.3872, 173000, 516),
    ("Toulon", 43.1242, 5.9280, 176000, 1),
    ("Angers", 47.4784, -0.5632, 155000, 41),
    ("Brest", 48.3904, -4.4861, 140000, 52),
    ("Le Mans", 48.0061, 0.1996, 143000, 51),
    ("Amiens", 49.8941, 2.2958, 134000, 34),
    ("Orléans", 47.9030, 1.9093, 116000, 100),
    ("Rouen", 49.4432, 1.0999, 111000, 10),
    ("Poitiers", 46.5802, 0.3404, 89000, 116),
    ("Besançon", 47.2378, 6.0241, 118000, 250),
]
PREMIER_CODE_FRANCE = 1201

LIAISONS_FRANCE = {
    AUTOROUTE: [
        ("Paris", "Lille"), ("Lille", "Calais"), ("Paris", "Rouen"), ("Rouen", "Le Havre"),
        ("Rouen", "Caen"), ("Caen", "Cherbourg"), ("Paris", "Le Mans"), ("Le Mans", "Rennes"),
        ("Rennes", "Brest"), ("Le Mans", "Angers"), ("Angers", "Nantes"), ("Paris", "Orléans"),
        ("Orléans", "Tours"), ("Tours", "Poitiers"), ("Poitiers", "Bordeaux"),
        ("Bordeaux", "Bayonne"), ("Bordeaux", "Toulouse"), ("Toulouse", "Montpellier"),
        ("Montpellier", "Perpignan"), ("Montpellier", "Marseille"), ("Marseille", "Toulon"),
        ("Toulon", "Nice"), ("Marseille", "Lyon"), ("Lyon", "Grenoble"), ("Lyon", "Saint-Étienne"),
        ("Saint-Étienne", "Clermont-Ferrand"), ("Clermont-Ferrand", "Orléans"),
        ("Lyon", "Dijon"), ("Dijon", "Paris"), ("Dijon", "Besançon"), ("Besançon", "Strasbourg"),
        ("Paris", "Reims"), ("Reims", "Metz"), ("Metz", "Strasbourg"), ("Lille", "Amiens"),
        ("Amiens", "Rouen"), ("Reims", "Lille"), ("Limoges", "Toulouse"), ("Orléans", "Limoges"),
        ("Nantes", "Rennes"), ("Nantes", "Poitiers"),
    ],
    ROUTE70: [
        ("Limoges", "Poitiers"), ("Limoges", "Clermont-Ferrand"), ("Amiens", "Calais"),
        ("Caen", "Le Mans"), ("Brest", "Nantes"), ("Grenoble", "Nice", 1.45),
        ("Ajaccio", "Bastia", 1.35), ("Bayonne", "Toulouse"),
    ],
    CORAIL: [
        ("Paris", "Rouen"), ("Rouen", "Le Havre"), ("Paris", "Caen"), ("Caen", "Cherbourg"),
        ("Paris", "Orléans"), ("Orléans", "Limoges"), ("Limoges", "Toulouse"),
        ("Paris", "Clermont-Ferrand"), ("Bordeaux", "Toulouse"), ("Toulouse", "Montpellier"),
        ("Marseille", "Toulon"), ("Toulon", "Nice"), ("Nantes", "Bordeaux"),
        ("Lyon", "Saint-Étienne"), ("Lyon", "Grenoble"), ("Amiens", "Paris"), ("Amiens", "Lille"),
        ("Dijon", "Besançon"), ("Reims", "Metz"), ("Bordeaux", "Bayonne"),
    ],
    TGV220: [
        ("Paris", "Lille"), ("Paris", "Lyon"), ("Lyon", "Marseille"), ("Lyon", "Montpellier"),
        ("Paris", "Reims"), ("Reims", "Strasbourg"), ("Paris", "Le Mans"), ("Le Mans", "Rennes"),
        ("Le Mans", "Angers"), ("Angers", "Nantes"), ("Paris", "Tours"), ("Tours", "Poitiers"),
        ("Poitiers", "Bordeaux"), ("Paris", "Dijon"), ("Montpellier", "Perpignan"),
        ("Rennes", "Brest", 1.25),
    ],
    FERRY: [("Marseille", "Ajaccio"), ("Nice", "Bastia"), ("Toulon", "Ajaccio")],
    AVION: [
        ("Paris", "Nice"), ("Paris", "Toulouse"), ("Paris", "Ajaccio"), ("Paris", "Bastia"),
        ("Lille", "Marseille"), ("Brest", "Marseille"), ("Strasbourg", "Bordeaux"),
    ],
}


def jeu3(noeuds_europe):
    # Les 24 premières villes de la table européenne sont les françaises.
    francais = noeuds_europe[:24]
    if len(francais) != 24:
        raise SystemExit("les 24 villes françaises de la table européenne ont changé")
    # Mêmes projection et translation que la table européenne, pour que les
    # 24 villes communes gardent leur position.
    bruts = [eu.projette(lat, lon) for _, lat, lon, _, _ in eu.VILLES]
    dx = eu.MARGE_KM - math.floor(min(x for x, _ in bruts) / 100.0) * 100.0
    dy = eu.MARGE_KM - math.floor(min(y for _, y in bruts) / 100.0) * 100.0
    noeuds = list(francais)
    for rang, (nom, lat, lon, pop, alt) in enumerate(VILLES_FRANCE_EN_PLUS):
        x, y = eu.projette(lat, lon)
        noeuds.append({"nom": nom, "code": PREMIER_CODE_FRANCE + rang, "population": pop,
                       "x": eu.arrondi(x + dx, 3), "y": eu.arrondi(y + dy, 3),
                       "z": eu.arrondi(alt / 1000.0, 5)})
    par_nom = {n["nom"]: n for n in noeuds}
    reseau = Reseau()
    for mode, liste in LIAISONS_FRANCE.items():
        for liaison in liste:
            detour = liaison[2] if len(liaison) > 2 else None
            reseau.ajoute(par_nom[liaison[0]], par_nom[liaison[1]], mode, detour=detour)
    verifie_connexite(noeuds, reseau.arcs, "jeu 3")
    return noeuds, reseau.arcs


# ---------------------------------------------------------------------------
# Le territoire fictif
# ---------------------------------------------------------------------------

# Le pays : 4 × 3 départements de 120 km sur 110 km ; trois régions de
# quatre départements (2 × 2).
NB_DEPT_X, NB_DEPT_Y = 4, 3
LARGEUR_DEPT, HAUTEUR_DEPT = 120.0, 110.0
ORIGINE_X, ORIGINE_Y = 100.0, 100.0
COMMUNES_PAR_DEPT = 420
DEPT_CAPITALE = 6          # le département de la capitale
DEPT_DETAILLE = 10         # le jeu 5, hors de la région détaillée
REGION_DETAILLEE = 2       # les jeux 6 et 7
QUARTIERS = (8, 8, 13)     # quartiers des trois agglomérations du jeu 7

SYLLABES_DEBUT = ["Bel", "Cor", "Mar", "Val", "Roc", "Lan", "Ver", "Mont", "Sal", "Bru", "Fon",
                  "Gar", "Lor", "Cham", "Ker", "Pla", "Tor", "Vil", "Saul", "Aub", "Ser", "Gré",
                  "Lis", "Mor", "Bois", "Pré", "Chan", "Roz", "Bar", "Dom"]
SYLLABES_MILIEU = ["", "", "a", "e", "i", "o", "an", "en", "ar", "il", "ou", "er"]
SYLLABES_FIN = ["ville", "court", "mont", "ac", "ières", "ens", "ois", "y", "ay", "eux", "ange",
                "ard", "elle", "iers", "oux", "at", "ane", "ol", "as", "in"]
SUFFIXES = ["", "", "", "", " le Haut", " le Bas", "-sur-Lys", "-en-Val", " la Forêt", "-les-Prés"]
NOMS_QUARTIERS = ["Centre", "Gare", "Nord", "Sud", "Est", "Ouest", "Port", "Université", "Hôpital",
                  "Faubourg", "Zone Industrielle", "Parc", "Aéroport"]


def noms_inventes(alea, nombre):
    noms, vus = [], set()
    while len(noms) < nombre:
        nom = (SYLLABES_DEBUT[alea.entier(0, len(SYLLABES_DEBUT) - 1)]
               + SYLLABES_MILIEU[alea.entier(0, len(SYLLABES_MILIEU) - 1)]
               + SYLLABES_FIN[alea.entier(0, len(SYLLABES_FIN) - 1)])
        nom += SUFFIXES[alea.entier(0, len(SUFFIXES) - 1)]
        # Deux voyelles à la jointure des syllabes sonnent faux (« Bruaac »).
        if any(c + d in nom.lower() for c in "aeiouy" for d in "aeiou"):
            continue
        if nom not in vus:
            vus.add(nom)
            noms.append(nom)
    return noms


def territoire():
    """Tous les lieux du pays : préfecture, sous-préfectures et communes de
    chaque département, chacun avec son code définitif."""
    alea = Alea(19951993)
    noms = noms_inventes(alea, NB_DEPT_X * NB_DEPT_Y * COMMUNES_PAR_DEPT)
    lieux = []
    for d in range(1, NB_DEPT_X * NB_DEPT_Y + 1):
        i, j = (d - 1) % NB_DEPT_X, (d - 1) // NB_DEPT_X
        x0, y0 = ORIGINE_X + i * LARGEUR_DEPT, ORIGINE_Y + j * HAUTEUR_DEPT
        centres = []
        # La préfecture près du milieu, les sous-préfectures autour.
        px, py = x0 + alea.entre(45, 75), y0 + alea.entre(40, 70)
        pop_pref = 820000 if d == DEPT_CAPITALE else eu.entier(alea.entre(60000, 190000))
        centres.append((px, py, pop_pref))
        for k in range(3):
            angle = 2 * math.pi * (k / 3.0 + alea.entre(0, 0.2))
            r = alea.entre(30, 42)
            centres.append((px + r * math.cos(angle), py + r * math.sin(angle),
                            eu.entier(alea.entre(9000, 32000))))
        points = list(centres)
        # Les communes : un semis régulier perturbé, plus serré près des villes.
        while len(points) < COMMUNES_PAR_DEPT:
            x, y = x0 + alea.entre(3, LARGEUR_DEPT - 3), y0 + alea.entre(3, HAUTEUR_DEPT - 3)
            proche = min(math.hypot(x - cx, y - cy) for cx, cy, _ in centres)
            if alea.reel() > math.exp(-proche / 45.0) + 0.25:
                continue
            if any(math.hypot(x - a, y - b) < 2.2 for a, b, _ in points):
                continue
            attrait = sum(p / 1000.0 * math.exp(-math.hypot(x - cx, y - cy) / 6.0) for cx, cy, p in centres)
            pop = eu.entier(alea.entre(150, 1800) * (1 + attrait / 40.0))
            points.append((x, y, min(pop, 8000)))
        for rang, (x, y, pop) in enumerate(points, 1):
            lieux.append({
                "nom": noms[len(lieux)], "code": d * 1000 + rang, "population": pop,
                "x": eu.arrondi(x, 3), "y": eu.arrondi(y, 3),
                "z": eu.arrondi(alea.entre(20, 400) / 1000.0, 5),
                "dept": d, "rang": rang,
            })
    return lieux


def region_de(dept):
    i, j = (dept - 1) % NB_DEPT_X, (dept - 1) // NB_DEPT_X
    return 1 + (i // 2) + 2 * (j // 2)


def plus_grands(lieux, nombre):
    return sorted(sorted(lieux, key=lambda n: (-n["population"], n["code"]))[:nombre], key=lambda n: n["code"])


def reseau_routier(noeuds, reseau, grands, moyens, local_mode):
    """Autoroutes entre les grandes villes, routes entre les moyennes, routes
    locales vers les plus proches voisins."""
    for a, b in arbre_couvrant(grands):
        reseau.ajoute(a, b, AUTOROUTE)
    for a, b in arbre_couvrant(moyens):
        reseau.ajoute(a, b, ROUTE70)
    for n in noeuds:
        for v in plus_proches(n, noeuds, 3):
            reseau.ajoute(n, v, local_mode)
    for a, b in arbre_couvrant(noeuds):
        reseau.ajoute(a, b, local_mode)


def jeu4(lieux):
    noeuds = plus_grands(lieux, 508)
    prefectures = [n for n in noeuds if n["rang"] == 1]
    sous_pref = [n for n in noeuds if n["rang"] <= 4]
    reseau = Reseau()
    reseau_routier(noeuds, reseau, prefectures, sous_pref, ROUTE60)
    for a, b in arbre_couvrant(sous_pref):
        reseau.ajoute(a, b, CORAIL)
    capitale = next(n for n in prefectures if n["dept"] == DEPT_CAPITALE)
    for n in sorted(prefectures, key=lambda n: (-n["population"], n["code"]))[1:4]:
        reseau.ajoute(capitale, n, TGV220)
    verifie_connexite(noeuds, reseau.arcs, "jeu 4")
    # La variante de projet : une autoroute nouvelle entre les deux
    # préfectures les plus éloignées que l'arbre ne relie pas directement.
    projet = Reseau()
    projet.arcs, projet.vus = list(reseau.arcs), set(reseau.vus)
    paires = sorted(((a, b) for a in prefectures for b in prefectures if a["code"] < b["code"]
                     and (AUTOROUTE, frozenset((a["code"], b["code"]))) not in reseau.vus
                     and eu.distance(a, b) < 200),
                    key=lambda p: (-eu.distance(*p), p[0]["code"], p[1]["code"]))
    projet.ajoute(paires[0][0], paires[0][1], AUTOROUTE)
    return noeuds, reseau.arcs, projet.arcs


def jeu5(lieux):
    noeuds = plus_grands([n for n in lieux if n["dept"] == DEPT_DETAILLE], 321)
    villes = [n for n in noeuds if n["rang"] <= 4]
    bourgs = plus_grands(noeuds, 30)
    reseau = Reseau()
    for a, b in arbre_couvrant(villes):
        reseau.ajoute(a, b, ROUTE70)
    for a, b in arbre_couvrant(bourgs):
        reseau.ajoute(a, b, ROUTE60)
    for n in noeuds:
        for v in plus_proches(n, noeuds, 3):
            reseau.ajoute(n, v, ROUTE50)
    for a, b in arbre_couvrant(noeuds):
        reseau.ajoute(a, b, ROUTE50)
    # La ligne d'autorail : de l'ouest à l'est par les quatre villes.
    ligne = sorted(villes, key=lambda n: n["x"])
    for a, b in zip(ligne, ligne[1:]):
        reseau.ajoute(a, b, AUTORAIL)
    verifie_connexite(noeuds, reseau.arcs, "jeu 5")
    return noeuds, reseau.arcs


def services_region(noeuds, lignes_train, lignes_bus, avec_missions):
    """Trains et cars à horaires sur les lignes données, aller et retour,
    chaque tronçon un arc ; un train de nuit passe minuit."""
    arcs = []
    numero = 1000
    mission = 0
    for mode, arrets, departs, jours in lignes_train + lignes_bus:
        for sens, suite in enumerate((arrets, list(reversed(arrets)))):
            for depart in departs:
                mission += 1
                heure = eu.hhmm_en_minutes(depart) + 7 * sens
                for a, b in zip(suite, suite[1:]):
                    temps = arc(a, b, mode)["temps"]
                    arrivee = heure + temps
                    numero += 1
                    dep_hhmm = eu.minutes_en_hhmm(heure % 1440)
                    arr_hhmm = eu.minutes_en_hhmm(arrivee % 1440)
                    arcs.append(arc(a, b, mode, depart=dep_hhmm, arrivee=arr_hhmm, jours=jours,
                                    numero=numero, mission=mission if avec_missions else None))
                    heure = arrivee + 2
    return arcs


def region(lieux):
    """Le jeu 6 et ses lignes : les 212 plus grands lieux de la région."""
    dans = [n for n in lieux if region_de(n["dept"]) == REGION_DETAILLEE]
    noeuds = plus_grands(dans, 212)
    villes = sorted([n for n in noeuds if n["rang"] == 1], key=lambda n: (-n["population"], n["code"]))
    return noeuds, villes[:3]


def arcs_region(noeuds, agglos):
    prefectures = [n for n in noeuds if n["rang"] == 1]
    villes = [n for n in noeuds if n["rang"] <= 4]
    routes = Reseau()
    reseau_routier(noeuds, routes, prefectures, villes, ROUTE60)
    rail = Reseau()
    for a, b in arbre_couvrant(villes):
        rail.ajoute(a, b, CORAIL)
    base = routes.arcs + rail.arcs
    # Les trains suivent les voies de l'arbre ; les cars relient chaque
    # agglomération à ses bourgs les plus proches.
    lignes_train = []
    for a, b in arbre_couvrant(villes):
        lignes_train.append((CORAIL, [a, b], [612, 1730], "1111100"))
    lignes_train.append((CORAIL, arbre_couvrant(villes)[0], [2341], "1111111"))
    lignes_bus = []
    for ville in agglos:
        bourgs = plus_proches(ville, [n for n in noeuds if n["rang"] > 4], 3)
        for bourg in bourgs:
            lignes_bus.append((BUS25, [ville, bourg], [715, 1215, 1815], "1111110"))
    return base, routes.arcs, lignes_train, lignes_bus


def fichiers_region(noeuds, agglos, remplace=lambda n: n):
    base, routes, lignes_train, lignes_bus = arcs_region(noeuds, agglos)

    def branche(lignes):
        return [(m, [remplace(n) for n in arrets], d, j) for m, arrets, d, j in lignes]

    base = [dict(a, de=remplace(a["de"]), vers=remplace(a["vers"])) for a in base]
    routes = [dict(a, de=remplace(a["de"]), vers=remplace(a["vers"])) for a in routes]
    horaires = routes + services_region(noeuds, branche(lignes_train), branche(lignes_bus), False)
    missions = routes + services_region(noeuds, branche(lignes_train), branche(lignes_bus), True)
    return base, horaires, missions


def quartiers(ville, nombre):
    """Les quartiers d'une agglomération, en couronne autour du centre."""
    resultat = []
    for k in range(nombre):
        if k == 0:
            x, y = ville["x"], ville["y"]
        else:
            anneau = 1 if k <= 6 else 2
            angle = 2 * math.pi * (k - 1) / (6 if anneau == 1 else max(nombre - 7, 1))
            x = ville["x"] + 2.5 * anneau * math.cos(angle)
            y = ville["y"] + 2.5 * anneau * math.sin(angle)
        nom = ville["nom"][:50 - len(NOMS_QUARTIERS[k]) - 1] + " " + NOMS_QUARTIERS[k]
        resultat.append({"nom": nom, "code": ville["code"] * 100 + k + 1,
                         "population": ville["population"] // nombre + (ville["population"] % nombre if k == 0 else 0),
                         "x": eu.arrondi(x, 3), "y": eu.arrondi(y, 3), "z": ville["z"],
                         "dept": ville["dept"], "rang": 1000 + k})
    return resultat


def jeu7(noeuds6, agglos):
    details = {v["code"]: quartiers(v, n) for v, n in zip(agglos, QUARTIERS)}
    noeuds = []
    for n in noeuds6:
        noeuds.extend(details.get(n["code"], [n]))

    def remplace(n):
        # Une liaison venue de l'extérieur arrive au quartier le plus proche
        # de l'autre bout ; ici, faute d'autre bout, au centre.
        return details[n["code"]][0] if n["code"] in details else n

    base, horaires, missions = fichiers_region(noeuds6, agglos, remplace)
    interne = Reseau()
    for q in details.values():
        centre = q[0]
        for autre in q[1:]:
            interne.ajoute(centre, autre, ARTERE50)
        couronne = q[1:]
        for a, b in zip(couronne, couronne[1:] + couronne[:1]):
            interne.ajoute(a, b, BOULEVARD35)
    urbain = []
    numero = 900000
    for q in details.values():
        for a, b in zip(q[:1] * (len(q) - 1), q[1:]):
            for sens, (de, vers) in enumerate(((a, b), (b, a))):
                for depart in (700, 800, 1700):
                    numero += 1
                    t = arc(de, vers, TRAM45)["temps"]
                    dep = depart + 5 * sens
                    arr = eu.minutes_en_hhmm(eu.hhmm_en_minutes(dep) + t)
                    urbain.append(arc(de, vers, TRAM45, depart=dep, arrivee=arr, jours="1111111", numero=numero))
    return (noeuds, base + interne.arcs, horaires + interne.arcs + urbain,
            missions + interne.arcs + [dict(a, mission=0) for a in urbain])


def main():
    racine = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    europe = eu.construit_noeuds()
    arcs_europe = eu.construit_arcs(europe)
    n2, a2 = jeu2(europe, arcs_europe)
    ecrit_jeu(racine, "n067eu.dat", n2, {"eu067/a067eu01.dat": a2})
    n3, a3 = jeu3(europe)
    ecrit_jeu(racine, "n036fr.dat", n3, {"fr036/a036fr01.dat": a3})

    lieux = territoire()
    n4, a4, p4 = jeu4(lieux)
    ecrit_jeu(racine, "n508pf.dat", n4, {"pf508/a508pf01.dat": a4, "pf508/a508pf02.dat": p4})
    n5, a5 = jeu5(lieux)
    ecrit_jeu(racine, "n321df.dat", n5, {"df321/a321df01.dat": a5})
    n6, agglos = region(lieux)
    b6, h6, m6 = fichiers_region(n6, agglos)
    for nom, arcs in (("base", b6), ("horaires", h6), ("missions", m6)):
        verifie_connexite(n6, arcs, "jeu 6 " + nom)
    ecrit_jeu(racine, "n212rf.dat", n6, {"rf212/base/a212rf01.dat": b6, "rf212/horaires/a212rfh1.dat": h6,
                                         "rf212/missions/a212rfm1.dat": m6})
    n7, b7, h7, m7 = jeu7(n6, agglos)
    for nom, arcs in (("base", b7), ("horaires", h7), ("missions", m7)):
        verifie_connexite(n7, arcs, "jeu 7 " + nom)
    ecrit_jeu(racine, "n238rf.dat", n7, {"rf238/base/a238rf01.dat": b7, "rf238/horaires/a238rfh1.dat": h7,
                                         "rf238/missions/a238rfm1.dat": m7})
    for nom, n, fichiers in (("2", n2, [a2]), ("3", n3, [a3]), ("4", n4, [a4, p4]), ("5", n5, [a5]),
                             ("6", n6, [b6, h6, m6]), ("7", n7, [b7, h7, m7])):
        print(f"jeu {nom} : {len(n)} noeuds, arcs " + ", ".join(str(len(a)) for a in fichiers))


if __name__ == "__main__":
    main()
