#!/usr/bin/env python3
"""Vérifie un couple fichier de noeuds / fichier d'arcs en colonnes fixes.

Relit les deux fichiers par positions de colonnes, indépendamment du
générateur, et s'arrête sur la première anomalie : page de code, fins de
ligne, largeurs et séparateurs, formats des nombres, codes uniques, extrémités
des arcs, horaires, connexité, test des longueurs d'arcs, et relecture en
simple précision (un fichier réécrit par le programme doit rester identique).

Usage : python3 data/tools/verifie_reseau.py [fichier_noeuds fichier_arcs [nb_noeuds]]
        python3 data/tools/verifie_reseau.py --zoom noeuds_base[,noeuds_base...] noeuds_zoom arcs_zoom
"""

import os
import re
import struct
import sys
from collections import deque
from decimal import Decimal, ROUND_HALF_UP

# Codes de la table des modes de transport.
CODES_MODES = {3, 31, 4, 41, 7, 702, 71, 712, 72, 722, 74, 742, 75, 752, 6, 602,
               61, 612, 62, 622, 63, 2, 8, 811, 812, 813, 821, 822, 91, 9, 1}
MODES_HORAIRES = {1, 3, 31, 4, 41, 813, 822}
MODES_ROUTE_FERRY = {6, 61, 62, 63, 7, 71, 72, 74, 75, 2}

# (colonne de début, colonne de fin), comptées à partir de 1, bornes comprises.
COLONNES_NOEUD = {"nom": (1, 50), "code": (52, 61), "population": (63, 70),
                  "x": (72, 79), "y": (81, 88), "z": (90, 99)}
BLANCS_NOEUD = (51, 62, 71, 80, 89)
LARGEUR_NOEUD = 99

COLONNES_ARC = {"de": (1, 10), "vers": (12, 21), "mode": (23, 26),
                "longueur": (28, 35), "temps": (37, 40), "depart": (42, 45),
                "arrivee": (47, 50), "jours": (52, 58), "numero": (60, 65),
                "capacite": (67, 72), "nom_de": (74, 83), "nom_vers": (85, 94)}
BLANCS_ARC = (11, 22, 27, 36, 41, 46, 51, 59, 66, 73, 84)
LARGEUR_ARC = 94
# Fichiers de missions : textes libres blancs (colonnes 95 à 111) puis le
# numéro de mission en colonnes 112 à 116.
LARGEUR_ARC_MISSIONS = 116
COLONNE_MISSION = (112, 116)

FORMATS = {"code": r"\d{10}", "population": r"\d{8}", "x": r"\d{4}\.\d{3}",
           "y": r"\d{4}\.\d{3}", "z": r"\d{4}\.\d{5}", "de": r"\d{10}",
           "vers": r"\d{10}", "mode": r"\d{4}", "longueur": r"\d{4}\.\d{3}",
           "temps": r"\d{4}", "depart": r"\d{4}", "arrivee": r"\d{4}",
           "jours": r"[01]{7}", "numero": r"\d{6}", "capacite": r"\d{6}"}


class Anomalie(Exception):
    pass


def exige(condition, message):
    if not condition:
        raise Anomalie(message)


def lit_lignes(chemin):
    brut = open(chemin, "rb").read()
    try:
        texte = brut.decode("cp1252")
    except UnicodeDecodeError as e:
        raise Anomalie(f"{chemin} : octet {brut[e.start]:#04x} hors de la page de code Windows-1252, position {e.start}")
    exige(texte.endswith("\r\n"), f"{chemin} : la dernière ligne doit finir par CR LF")
    lignes = texte[:-2].split("\r\n")
    for i, ligne in enumerate(lignes, 1):
        exige("\r" not in ligne and "\n" not in ligne, f"{chemin} ligne {i} : CR ou LF isolé")
    return lignes


def decoupe(chemin, i, ligne, largeur, colonnes, blancs):
    exige(len(ligne) == largeur, f"{chemin} ligne {i} : {len(ligne)} caractères au lieu de {largeur}")
    for c in blancs:
        exige(ligne[c - 1] == " ", f"{chemin} ligne {i} : colonne {c} non blanche")
    champs = {nom: ligne[d - 1:f] for nom, (d, f) in colonnes.items()}
    for nom, motif in FORMATS.items():
        if nom in champs:
            exige(re.fullmatch(motif, champs[nom]),
                  f"{chemin} ligne {i} : champ {nom} mal formé : {champs[nom]!r}")
    return champs


def en_simple(valeur):
    return struct.unpack("<f", struct.pack("<f", valeur))[0]


def reformate(texte):
    """Le texte que redonne une valeur relue en simple précision puis réécrite
    avec le même nombre de décimales (arrondi de la moitié vers le haut)."""
    entiers, decimales = texte.split(".")
    pas = Decimal(1).scaleb(-len(decimales))
    v = Decimal(en_simple(float(texte))).quantize(pas, rounding=ROUND_HALF_UP)
    return f"{v:0{len(texte)}.{len(decimales)}f}"


def hhmm_en_minutes(hhmm):
    return (hhmm // 100) * 60 + hhmm % 100


def lit_noeuds(chemin):
    noeuds = []
    for i, ligne in enumerate(lit_lignes(chemin), 1):
        c = decoupe(chemin, i, ligne, LARGEUR_NOEUD, COLONNES_NOEUD, BLANCS_NOEUD)
        exige(c["nom"].strip() != "", f"{chemin} ligne {i} : nom vide")
        exige(not c["nom"].startswith(" "), f"{chemin} ligne {i} : nom précédé de blancs")
        for nom in ("x", "y", "z"):
            exige(reformate(c[nom]) == c[nom], f"{chemin} ligne {i} : {nom} change en simple précision")
        noeuds.append({"ligne": i, "nom": c["nom"].rstrip(), "nom50": c["nom"],
                       "code": int(c["code"]), "population": int(c["population"]),
                       "x": float(c["x"]), "y": float(c["y"]), "z": float(c["z"])})
    return noeuds


def lit_arcs(chemin, par_code):
    arcs = []
    for i, ligne in enumerate(lit_lignes(chemin), 1):
        mission = None
        if len(ligne) == LARGEUR_ARC_MISSIONS:
            d, f = COLONNE_MISSION
            exige(ligne[LARGEUR_ARC:d - 1].strip() == "", f"{chemin} ligne {i} : colonnes 95 à 111 non blanches")
            exige(re.fullmatch(r"\d{5}", ligne[d - 1:f]), f"{chemin} ligne {i} : mission mal formée")
            mission = int(ligne[d - 1:f])
            ligne = ligne[:LARGEUR_ARC]
        c = decoupe(chemin, i, ligne, LARGEUR_ARC, COLONNES_ARC, BLANCS_ARC)
        a = {"ligne": i, "de": int(c["de"]), "vers": int(c["vers"]), "mode": int(c["mode"]),
             "longueur": float(c["longueur"]), "temps": int(c["temps"]),
             "depart": int(c["depart"]), "arrivee": int(c["arrivee"]),
             "jours": c["jours"], "numero": int(c["numero"]), "capacite": int(c["capacite"]),
             "mission": mission}
        ou = f"{chemin} ligne {i}"
        exige(a["mode"] in CODES_MODES, f"{ou} : mode {a['mode']} inconnu")
        exige(a["de"] in par_code, f"{ou} : origine {a['de']} absente du fichier de noeuds")
        exige(a["vers"] in par_code, f"{ou} : destination {a['vers']} absente du fichier de noeuds")
        exige(a["de"] != a["vers"], f"{ou} : boucle")
        exige(c["nom_de"] == par_code[a["de"]]["nom50"][:10], f"{ou} : nom d'origine différent du noeud")
        exige(c["nom_vers"] == par_code[a["vers"]]["nom50"][:10], f"{ou} : nom de destination différent du noeud")
        exige(reformate(c["longueur"]) == c["longueur"], f"{ou} : longueur change en simple précision")
        exige(a["longueur"] > 0 and a["temps"] > 0, f"{ou} : longueur ou temps nul")
        for nom in ("temps", "depart", "arrivee"):
            exige(a[nom] % 100 < 60, f"{ou} : {nom} n'est pas en hhmm")
        horaire = a["depart"] + a["arrivee"] != 0
        if horaire:
            exige(a["mode"] in MODES_HORAIRES, f"{ou} : horaires sur un mode sans horaires")
            exige(a["depart"] < 2400 and a["arrivee"] < 2400, f"{ou} : heure au-delà de 2359")
            exige(a["numero"] != 0, f"{ou} : service sans numéro de train")
            dep, arr = hhmm_en_minutes(a["depart"]), hhmm_en_minutes(a["arrivee"])
            if arr < dep:
                arr += 1440
            # À la lecture, la durée d'un service vient de ses heures : la colonne
            # du temps doit la porter pour que le fichier réécrit soit identique.
            exige(hhmm_en_minutes(a["temps"]) == arr - dep, f"{ou} : temps différent de arrivée - départ")
        else:
            exige(a["jours"] == "0000000" and a["numero"] == 0,
                  f"{ou} : jours ou débit sur un arc permanent")
        a["horaire"] = horaire
        arcs.append(a)
    return arcs


def isoles(noeuds, arcs, garde):
    voisins = {n["code"]: [] for n in noeuds}
    for a in arcs:
        if garde(a):
            voisins[a["de"]].append(a["vers"])
            voisins[a["vers"]].append(a["de"])
    atteints = {noeuds[0]["code"]}
    file = deque(atteints)
    while file:
        for v in voisins[file.popleft()]:
            if v not in atteints:
                atteints.add(v)
                file.append(v)
    return [n["nom"] for n in noeuds if n["code"] not in atteints]


def verifie(chemin_noeuds, chemin_arcs, nb_attendu):
    noeuds = lit_noeuds(chemin_noeuds)
    exige(len(noeuds) == nb_attendu, f"{len(noeuds)} noeuds au lieu de {nb_attendu}")
    par_code = {}
    for n in noeuds:
        exige(n["code"] not in par_code, f"code {n['code']} en double")
        par_code[n["code"]] = n
    exige(len({n["nom"] for n in noeuds}) == len(noeuds), "noms de noeuds en double")

    arcs = lit_arcs(chemin_arcs, par_code)

    permanents = {(a["mode"], frozenset((a["de"], a["vers"]))) for a in arcs if not a["horaire"]}
    for a in arcs:
        if a["horaire"]:
            # Le contrôle des horaires d'une liaison fait la moyenne de tous ses
            # arcs du même mode, arcs permanents compris.
            exige((a["mode"], frozenset((a["de"], a["vers"]))) not in permanents,
                  f"arc {a['ligne']} : service horaire sur une liaison permanente du même mode")
    numeros = [a["numero"] for a in arcs if a["horaire"]]
    exige(len(numeros) == len(set(numeros)), "numéros de train en double")

    manque = isoles(noeuds, arcs, lambda a: not a["horaire"])
    exige(not manque, "noeuds non reliés par les arcs permanents : " + ", ".join(manque))
    manque = isoles(noeuds, arcs, lambda a: a["mode"] in MODES_ROUTE_FERRY)
    exige(not manque, "noeuds non reliés par la route et le ferry : " + ", ".join(manque))

    for a in arcs:
        de, vers = par_code[a["de"]], par_code[a["vers"]]
        droite = int((203 / 188) * ((de["x"] - vers["x"]) ** 2 + (de["y"] - vers["y"]) ** 2) ** 0.5)
        indice = 100 * a["longueur"] / droite
        ecart = abs(a["longueur"] - droite)
        exige(not ((indice < 90 or indice > 160) and ecart > 5),
              f"arc {a['ligne']} ({de['nom']} - {vers['nom']}) : longueur {a['longueur']} "
              f"pour {droite} km à vol d'oiseau")
    return noeuds, arcs


def verifie_zoom(chemins_bases, chemin_noeuds, chemin_arcs):
    """Un sous-réseau de zoom : ses arcs vont à ses noeuds ou, par leurs
    codes, aux noeuds des graphes où il s'insère (un arc à l'échelle fine
    peut joindre deux noeuds qui restent)."""
    noeuds = lit_noeuds(chemin_noeuds)
    exige(len(noeuds) <= 1000, f"{len(noeuds)} noeuds, plus de 1000")
    par_code = {}
    for chemin in chemins_bases:
        for n in lit_noeuds(chemin):
            par_code[n["code"]] = n
    propres = set()
    for n in noeuds:
        exige(n["code"] not in propres, f"code {n['code']} en double")
        propres.add(n["code"])
        par_code[n["code"]] = n
    arcs = lit_arcs(chemin_arcs, par_code)
    exige(len(arcs) <= 10000, f"{len(arcs)} arcs, plus de 10000")
    return noeuds, arcs


def main():
    ici = os.path.dirname(os.path.abspath(__file__))
    if len(sys.argv) >= 5 and sys.argv[1] == "--zoom":
        try:
            noeuds, arcs = verifie_zoom(sys.argv[2].split(","), sys.argv[3], sys.argv[4])
        except Anomalie as e:
            print("ERREUR :", e, file=sys.stderr)
            return 1
        print(f"OK : sous-réseau de {len(noeuds)} noeuds, {len(arcs)} arcs")
        return 0
    if len(sys.argv) >= 3:
        chemin_noeuds, chemin_arcs = sys.argv[1], sys.argv[2]
    else:
        chemin_noeuds = os.path.join(ici, "..", "noeuds", "n157eu.dat")
        chemin_arcs = os.path.join(ici, "..", "arcs", "a157eu01.dat")
    nb = int(sys.argv[3]) if len(sys.argv) >= 4 else 157
    try:
        noeuds, arcs = verifie(chemin_noeuds, chemin_arcs, nb)
    except Anomalie as e:
        print("ERREUR :", e, file=sys.stderr)
        return 1
    horaires = sum(1 for a in arcs if a["horaire"])
    print(f"OK : {len(noeuds)} noeuds, {len(arcs)} arcs dont {horaires} services horaires")
    return 0


if __name__ == "__main__":
    sys.exit(main())
