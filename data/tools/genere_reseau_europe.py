#!/usr/bin/env python3
"""Génère le réseau d'exemple européen livré avec VYRZEK.

Produit, à partir des tables ci-dessous (positions et populations approchées,
de notoriété publique), le fichier de noeuds data/noeuds/n157eu.dat et le
fichier d'arcs data/arcs/a157eu01.dat, en colonnes fixes, Windows-1252,
fins de ligne CR LF. Le réseau est illustratif : il ne décrit pas fidèlement
les infrastructures réelles.

Usage : python3 data/tools/genere_reseau_europe.py [dossier_data]
"""

import math
import os
import sys
from collections import deque
from decimal import Decimal, ROUND_HALF_UP

# ---------------------------------------------------------------------------
# Villes : nom, latitude, longitude (degrés), population, altitude (m).
# Les codes sont attribués dans l'ordre de la table, à partir de 1001.
# ---------------------------------------------------------------------------
VILLES = [
    # France
    ("Paris", 48.8566, 2.3522, 2133000, 35),
    ("Marseille", 43.2965, 5.3698, 873000, 12),
    ("Lyon", 45.7640, 4.8357, 522000, 173),
    ("Toulouse", 43.6047, 1.4442, 498000, 146),
    ("Nice", 43.7102, 7.2620, 342000, 10),
    ("Nantes", 47.2184, -1.5536, 320000, 20),
    ("Montpellier", 43.6108, 3.8767, 295000, 27),
    ("Strasbourg", 48.5734, 7.7521, 287000, 142),
    ("Bordeaux", 44.8378, -0.5792, 261000, 6),
    ("Lille", 50.6292, 3.0573, 236000, 20),
    ("Rennes", 48.1173, -1.6778, 222000, 40),
    ("Grenoble", 45.1885, 5.7245, 158000, 212),
    ("Dijon", 47.3220, 5.0415, 159000, 245),
    ("Clermont-Ferrand", 45.7772, 3.0870, 147000, 358),
    ("Tours", 47.3941, 0.6848, 136000, 60),
    ("Limoges", 45.8336, 1.2611, 131000, 294),
    ("Perpignan", 42.6887, 2.8948, 120000, 30),
    ("Metz", 49.1193, 6.1757, 117000, 173),
    ("Caen", 49.1829, -0.3707, 106000, 20),
    ("Calais", 50.9513, 1.8587, 73000, 5),
    ("Cherbourg", 49.6337, -1.6221, 79000, 5),
    ("Bayonne", 43.4929, -1.4748, 51000, 5),
    ("Ajaccio", 41.9192, 8.7386, 72000, 10),
    ("Bastia", 42.6973, 9.4509, 48000, 10),
    # Espagne
    ("Madrid", 40.4168, -3.7038, 3305000, 657),
    ("Barcelone", 41.3851, 2.1734, 1620000, 12),
    ("Valence", 39.4699, -0.3763, 792000, 15),
    ("Séville", 37.3891, -5.9845, 684000, 7),
    ("Saragosse", 41.6488, -0.8891, 675000, 199),
    ("Malaga", 36.7213, -4.4214, 578000, 11),
    ("Bilbao", 43.2630, -2.9350, 346000, 19),
    ("Alicante", 38.3452, -0.4810, 338000, 3),
    ("Valladolid", 41.6523, -4.7245, 298000, 698),
    ("Vigo", 42.2406, -8.7207, 296000, 31),
    ("Palma de Majorque", 39.5696, 2.6502, 416000, 13),
    ("Saint-Sébastien", 43.3183, -1.9812, 188000, 6),
    # Portugal
    ("Lisbonne", 38.7223, -9.1393, 545000, 50),
    ("Porto", 41.1579, -8.6291, 232000, 90),
    ("Faro", 37.0194, -7.9304, 65000, 10),
    # Allemagne
    ("Berlin", 52.5200, 13.4050, 3677000, 34),
    ("Hambourg", 53.5511, 9.9937, 1853000, 6),
    ("Munich", 48.1351, 11.5820, 1488000, 519),
    ("Cologne", 50.9375, 6.9603, 1084000, 53),
    ("Francfort", 50.1109, 8.6821, 764000, 112),
    ("Stuttgart", 48.7758, 9.1829, 626000, 245),
    ("Düsseldorf", 51.2277, 6.7735, 620000, 38),
    ("Dortmund", 51.5136, 7.4653, 588000, 86),
    ("Leipzig", 51.3397, 12.3731, 601000, 113),
    ("Dresde", 51.0504, 13.7373, 556000, 113),
    ("Hanovre", 52.3759, 9.7320, 535000, 55),
    ("Nuremberg", 49.4521, 11.0767, 515000, 309),
    ("Karlsruhe", 49.0069, 8.4037, 306000, 115),
    ("Kiel", 54.3233, 10.1228, 247000, 5),
    # Italie
    ("Rome", 41.9028, 12.4964, 2750000, 21),
    ("Milan", 45.4642, 9.1900, 1352000, 120),
    ("Naples", 40.8518, 14.2681, 914000, 17),
    ("Turin", 45.0703, 7.6869, 848000, 239),
    ("Palerme", 38.1157, 13.3615, 630000, 14),
    ("Gênes", 44.4056, 8.9463, 566000, 20),
    ("Bologne", 44.4949, 11.3426, 390000, 54),
    ("Florence", 43.7696, 11.2558, 367000, 50),
    ("Bari", 41.1171, 16.8719, 316000, 5),
    ("Catane", 37.5079, 15.0830, 298000, 7),
    ("Venise", 45.4408, 12.3155, 255000, 1),
    ("Messine", 38.1938, 15.5540, 220000, 3),
    ("Trieste", 45.6495, 13.7768, 200000, 2),
    ("Cagliari", 39.2238, 9.1217, 149000, 4),
    ("Ancône", 43.6158, 13.5189, 99000, 16),
    ("Reggio de Calabre", 38.1113, 15.6473, 172000, 31),
    ("Civitavecchia", 42.0924, 11.7954, 52000, 10),
    ("Olbia", 40.9234, 9.4964, 61000, 15),
    # Royaume-Uni et Irlande
    ("Londres", 51.5074, -0.1278, 8900000, 11),
    ("Birmingham", 52.4862, -1.8904, 1140000, 140),
    ("Manchester", 53.4808, -2.2426, 553000, 38),
    ("Liverpool", 53.4084, -2.9916, 486000, 70),
    ("Glasgow", 55.8642, -4.2518, 635000, 40),
    ("Édimbourg", 55.9533, -3.1883, 527000, 47),
    ("Newcastle", 54.9783, -1.6178, 300000, 30),
    ("Bristol", 51.4545, -2.5879, 467000, 11),
    ("Cardiff", 51.4816, -3.1791, 362000, 10),
    ("Portsmouth", 50.8198, -1.0880, 208000, 3),
    ("Douvres", 51.1279, 1.3134, 31000, 5),
    ("Belfast", 54.5973, -5.9301, 345000, 10),
    ("Dublin", 53.3498, -6.2603, 592000, 20),
    ("Cork", 51.8985, -8.4756, 224000, 15),
    # Benelux
    ("Bruxelles", 50.8503, 4.3517, 1220000, 60),
    ("Anvers", 51.2194, 4.4025, 530000, 10),
    ("Gand", 51.0543, 3.7174, 265000, 10),
    ("Liège", 50.6326, 5.5797, 197000, 70),
    ("Luxembourg", 49.6116, 6.1319, 128000, 300),
    ("Amsterdam", 52.3676, 4.9041, 905000, 0),
    ("Rotterdam", 51.9244, 4.4777, 655000, 0),
    ("La Haye", 52.0705, 4.3007, 550000, 1),
    ("Utrecht", 52.0907, 5.1214, 360000, 5),
    ("Eindhoven", 51.4416, 5.4697, 238000, 17),
    # Suisse et Autriche
    ("Zurich", 47.3769, 8.5417, 421000, 408),
    ("Genève", 46.2044, 6.1432, 203000, 375),
    ("Bâle", 47.5596, 7.5886, 173000, 260),
    ("Berne", 46.9480, 7.4474, 134000, 540),
    ("Vienne", 48.2082, 16.3738, 1931000, 190),
    ("Graz", 47.0707, 15.4395, 291000, 353),
    ("Salzbourg", 47.8095, 13.0550, 155000, 424),
    ("Innsbruck", 47.2692, 11.4041, 131000, 574),
    # Pays nordiques et baltes
    ("Copenhague", 55.6761, 12.5683, 644000, 10),
    ("Aarhus", 56.1629, 10.2039, 285000, 50),
    ("Odense", 55.4038, 10.4024, 180000, 13),
    ("Aalborg", 57.0488, 9.9217, 119000, 5),
    ("Stockholm", 59.3293, 18.0686, 975000, 28),
    ("Göteborg", 57.7089, 11.9746, 590000, 12),
    ("Malmö", 55.6050, 13.0038, 350000, 12),
    ("Jönköping", 57.7826, 14.1618, 98000, 100),
    ("Oslo", 59.9139, 10.7522, 700000, 23),
    ("Bergen", 60.3913, 5.3221, 286000, 12),
    ("Kristiansand", 58.1467, 7.9956, 113000, 10),
    ("Trondheim", 63.4305, 10.3951, 210000, 10),
    ("Helsinki", 60.1699, 24.9384, 658000, 17),
    ("Turku", 60.4518, 22.2666, 195000, 10),
    ("Tampere", 61.4978, 23.7610, 244000, 110),
    ("Tallinn", 59.4370, 24.7536, 438000, 9),
    ("Riga", 56.9496, 24.1052, 605000, 6),
    ("Vilnius", 54.6872, 25.2797, 588000, 112),
    # Europe centrale
    ("Varsovie", 52.2297, 21.0122, 1790000, 100),
    ("Cracovie", 50.0647, 19.9450, 780000, 219),
    ("Wroclaw", 51.1079, 17.0385, 640000, 120),
    ("Poznan", 52.4064, 16.9252, 530000, 60),
    ("Gdansk", 54.3520, 18.6466, 470000, 10),
    ("Szczecin", 53.4285, 14.5528, 400000, 25),
    ("Prague", 50.0755, 14.4378, 1310000, 235),
    ("Brno", 49.1951, 16.6068, 380000, 237),
    ("Bratislava", 48.1486, 17.1077, 475000, 140),
    ("Košice", 48.7164, 21.2611, 230000, 206),
    ("Budapest", 47.4979, 19.0402, 1750000, 105),
    ("Debrecen", 47.5316, 21.6273, 200000, 121),
    # Europe du Sud-Est
    ("Bucarest", 44.4268, 26.1025, 1830000, 70),
    ("Cluj-Napoca", 46.7712, 23.6236, 290000, 360),
    ("Timisoara", 45.7489, 21.2087, 320000, 90),
    ("Constanta", 44.1598, 28.6348, 280000, 25),
    ("Sofia", 42.6977, 23.3219, 1240000, 550),
    ("Varna", 43.2141, 27.9147, 336000, 80),
    ("Belgrade", 44.7866, 20.4489, 1200000, 117),
    ("Niš", 43.3209, 21.8958, 260000, 194),
    ("Zagreb", 45.8150, 15.9819, 770000, 158),
    ("Split", 43.5081, 16.4402, 160000, 5),
    ("Dubrovnik", 42.6507, 18.0944, 42000, 5),
    ("Ljubljana", 46.0569, 14.5058, 290000, 295),
    ("Sarajevo", 43.8563, 18.4131, 275000, 518),
    ("Podgorica", 42.4304, 19.2594, 190000, 50),
    ("Tirana", 41.3275, 19.8187, 560000, 110),
    ("Durrës", 41.3246, 19.4565, 175000, 5),
    ("Skopje", 41.9981, 21.4254, 526000, 240),
    ("Athènes", 37.9838, 23.7275, 660000, 70),
    ("Thessalonique", 40.6401, 22.9444, 320000, 20),
    ("Patras", 38.2466, 21.7346, 170000, 5),
    ("Héraklion", 35.3387, 25.1442, 175000, 30),
    ("Istanbul", 41.0082, 28.9784, 15460000, 40),
    ("Edirne", 41.6818, 26.5623, 185000, 42),
    ("La Valette", 35.8989, 14.5146, 5800, 56),
]

NB_VILLES_ATTENDU = 157
PREMIER_CODE = 1001

# ---------------------------------------------------------------------------
# Modes (codes de la table des modes de transport) et hypothèses de calcul :
# coefficient de détour appliqué à la distance à vol d'oiseau, vitesse
# moyenne (km/h) et temps fixe ajouté (min).
# ---------------------------------------------------------------------------
AVION, FERRY, TGV220, CORAIL, AUTOROUTE, ROUTE, TGV120, AUTORAIL = 1, 2, 3, 4, 6, 7, 31, 41

HYPOTHESES = {
    AUTOROUTE: (1.25, 100.0, 0),
    ROUTE: (1.30, 70.0, 0),
    CORAIL: (1.20, 100.0, 0),
    TGV220: (1.20, 200.0, 0),
    TGV120: (1.20, 120.0, 0),
    AUTORAIL: (1.20, 55.0, 0),
    FERRY: (1.10, 35.0, 0),
    AVION: (1.00, 750.0, 60),
}

NOMS_MODES = {
    AVION: "Avion", FERRY: "Ferry 37", TGV220: "TGV 220", CORAIL: "Corail 110",
    AUTOROUTE: "AutoRoute 110 VI", ROUTE: "Route 70 VI", TGV120: "TGV 120",
    AUTORAIL: "Autorail 75",
}

# Liaisons permanentes, non orientées : un arc par liaison suffit, le mode
# n'étant pas à sens unique. Troisième élément facultatif : coefficient de
# détour propre à la liaison (traversées de montagne, côtes découpées).
LIAISONS = {
    AUTOROUTE: [
        # France
        ("Paris", "Lille"), ("Lille", "Calais"), ("Paris", "Caen"),
        ("Caen", "Cherbourg"), ("Paris", "Rennes"), ("Paris", "Tours"),
        ("Tours", "Bordeaux"), ("Nantes", "Rennes"), ("Nantes", "Bordeaux"),
        ("Bordeaux", "Bayonne"), ("Bordeaux", "Toulouse"),
        ("Toulouse", "Montpellier"), ("Montpellier", "Perpignan"),
        ("Montpellier", "Marseille"), ("Marseille", "Nice"), ("Lyon", "Marseille"),
        ("Paris", "Dijon"), ("Dijon", "Lyon"), ("Lyon", "Grenoble"),
        ("Lyon", "Clermont-Ferrand"), ("Clermont-Ferrand", "Paris"),
        ("Limoges", "Toulouse"), ("Paris", "Metz"), ("Metz", "Strasbourg"),
        ("Strasbourg", "Bâle"), ("Lyon", "Genève"), ("Lyon", "Turin", 1.45),
        ("Nice", "Gênes", 1.3), ("Metz", "Luxembourg"),
        ("Bayonne", "Saint-Sébastien"), ("Perpignan", "Barcelone"),
        ("Lille", "Bruxelles"), ("Strasbourg", "Karlsruhe"),
        # Benelux
        ("Bruxelles", "Anvers"), ("Bruxelles", "Gand"), ("Bruxelles", "Liège"),
        ("Liège", "Cologne"), ("Anvers", "Rotterdam"), ("Rotterdam", "La Haye"),
        ("La Haye", "Amsterdam"), ("Amsterdam", "Utrecht"), ("Utrecht", "Eindhoven"),
        ("Eindhoven", "Düsseldorf"),
        # Allemagne
        ("Cologne", "Düsseldorf"), ("Düsseldorf", "Dortmund"), ("Dortmund", "Hanovre"),
        ("Hanovre", "Berlin"), ("Hanovre", "Hambourg"), ("Hambourg", "Kiel"),
        ("Hambourg", "Berlin"), ("Cologne", "Francfort"), ("Francfort", "Karlsruhe"),
        ("Karlsruhe", "Bâle"), ("Karlsruhe", "Stuttgart"), ("Stuttgart", "Munich"),
        ("Francfort", "Nuremberg"), ("Nuremberg", "Munich"), ("Nuremberg", "Leipzig"),
        ("Leipzig", "Berlin"), ("Leipzig", "Dresde"), ("Dresde", "Prague"),
        ("Munich", "Salzbourg"), ("Munich", "Innsbruck"), ("Berlin", "Szczecin"),
        ("Berlin", "Poznan"), ("Dresde", "Wroclaw"), ("Hambourg", "Aarhus"),
        # Pays nordiques
        ("Aarhus", "Odense"), ("Odense", "Copenhague"), ("Aarhus", "Aalborg"),
        ("Copenhague", "Malmö"), ("Malmö", "Göteborg"), ("Göteborg", "Oslo"),
        ("Malmö", "Jönköping"), ("Jönköping", "Stockholm"),
        ("Helsinki", "Turku"), ("Helsinki", "Tampere"),
        # Europe centrale et du Sud-Est
        ("Poznan", "Varsovie"), ("Gdansk", "Varsovie"), ("Wroclaw", "Cracovie"),
        ("Cracovie", "Varsovie"), ("Cracovie", "Brno", 1.3), ("Prague", "Brno"),
        ("Brno", "Bratislava"), ("Vienne", "Bratislava"), ("Bratislava", "Budapest"),
        ("Vienne", "Salzbourg"), ("Vienne", "Graz"), ("Graz", "Ljubljana"),
        ("Innsbruck", "Venise", 1.4), ("Budapest", "Debrecen"),
        ("Budapest", "Belgrade"), ("Budapest", "Zagreb"), ("Ljubljana", "Zagreb"),
        ("Ljubljana", "Trieste"), ("Trieste", "Venise"), ("Zagreb", "Split", 1.3),
        ("Tirana", "Durrës"), ("Belgrade", "Niš"), ("Niš", "Skopje"),
        ("Skopje", "Thessalonique"), ("Thessalonique", "Athènes"),
        ("Athènes", "Patras"), ("Belgrade", "Zagreb"), ("Sofia", "Edirne"),
        ("Edirne", "Istanbul"), ("Sofia", "Thessalonique", 1.3),
        ("Bucarest", "Constanta"), ("Timisoara", "Budapest"),
        # Italie et Suisse
        ("Turin", "Milan"), ("Milan", "Venise"), ("Milan", "Bologne"),
        ("Milan", "Gênes"), ("Gênes", "Florence", 1.3), ("Bologne", "Florence"),
        ("Florence", "Rome"), ("Rome", "Naples"), ("Bologne", "Ancône"),
        ("Ancône", "Bari"), ("Naples", "Reggio de Calabre"), ("Messine", "Catane"),
        ("Messine", "Palerme"), ("Rome", "Civitavecchia"), ("Milan", "Zurich", 1.4),
        ("Genève", "Berne"), ("Berne", "Zurich"), ("Bâle", "Zurich"),
        # Péninsule ibérique
        ("Madrid", "Saragosse"), ("Saragosse", "Barcelone"), ("Barcelone", "Valence"),
        ("Valence", "Alicante"), ("Madrid", "Valence"), ("Madrid", "Séville"),
        ("Séville", "Malaga"), ("Malaga", "Alicante", 1.3), ("Madrid", "Valladolid"),
        ("Valladolid", "Bilbao"), ("Bilbao", "Saint-Sébastien"),
        ("Valladolid", "Vigo", 1.3), ("Vigo", "Porto"), ("Porto", "Lisbonne"),
        ("Lisbonne", "Faro"), ("Faro", "Séville"), ("Lisbonne", "Madrid"),
        # Îles Britanniques
        ("Londres", "Douvres"), ("Londres", "Birmingham"), ("Birmingham", "Manchester"),
        ("Manchester", "Liverpool"), ("Bristol", "Cardiff"), ("Londres", "Bristol"),
        ("Londres", "Portsmouth"), ("Manchester", "Glasgow"), ("Glasgow", "Édimbourg"),
        ("Londres", "Newcastle"), ("Dublin", "Cork"), ("Dublin", "Belfast"),
    ],
    ROUTE: [
        ("Limoges", "Clermont-Ferrand"), ("Tours", "Limoges"), ("Grenoble", "Genève"),
        ("Ajaccio", "Bastia", 1.35), ("Stuttgart", "Zurich"), ("Oslo", "Kristiansand"),
        ("Kristiansand", "Bergen", 1.45), ("Oslo", "Bergen", 1.45),
        ("Oslo", "Trondheim", 1.35), ("Stockholm", "Oslo"), ("Turku", "Tampere"),
        ("Tallinn", "Riga"), ("Riga", "Vilnius"), ("Vilnius", "Varsovie"),
        ("Szczecin", "Gdansk"), ("Wroclaw", "Prague", 1.3),
        ("Cracovie", "Košice", 1.35), ("Budapest", "Košice"), ("Debrecen", "Košice"),
        ("Debrecen", "Cluj-Napoca"), ("Split", "Dubrovnik"),
        ("Dubrovnik", "Podgorica", 1.35), ("Split", "Sarajevo", 1.4),
        ("Sarajevo", "Belgrade", 1.35), ("Podgorica", "Tirana"),
        ("Tirana", "Skopje", 1.4), ("Niš", "Sofia"), ("Constanta", "Varna"),
        ("Varna", "Sofia", 1.3), ("Bucarest", "Sofia", 1.35),
        ("Timisoara", "Belgrade"), ("Cluj-Napoca", "Bucarest", 1.35),
        ("Rome", "Ancône", 1.35), ("Cagliari", "Olbia"), ("Zurich", "Innsbruck", 1.4),
        ("Newcastle", "Édimbourg"),
    ],
    CORAIL: [
        # France
        ("Paris", "Caen"), ("Caen", "Cherbourg"), ("Paris", "Limoges"),
        ("Limoges", "Toulouse"), ("Paris", "Clermont-Ferrand"),
        ("Bordeaux", "Toulouse"), ("Toulouse", "Montpellier"),
        ("Montpellier", "Marseille"), ("Bordeaux", "Nantes"), ("Nantes", "Rennes"),
        ("Marseille", "Nice"), ("Bordeaux", "Bayonne"), ("Lyon", "Genève"),
        ("Strasbourg", "Bâle"), ("Nice", "Gênes", 1.3),
        # Benelux
        ("Bruxelles", "Anvers"), ("Bruxelles", "Luxembourg"), ("Amsterdam", "Utrecht"),
        ("Utrecht", "Eindhoven"), ("Utrecht", "Düsseldorf"),
        # Allemagne
        ("Dortmund", "Hambourg"), ("Hambourg", "Aarhus"), ("Francfort", "Nuremberg"),
        ("Dresde", "Prague"), ("Berlin", "Poznan"), ("Munich", "Innsbruck"),
        # Pays nordiques
        ("Aarhus", "Odense"), ("Odense", "Copenhague"), ("Copenhague", "Malmö"),
        ("Göteborg", "Oslo"), ("Oslo", "Bergen", 1.4), ("Oslo", "Trondheim", 1.3),
        # Suisse, Autriche, Europe centrale et du Sud-Est
        ("Genève", "Berne"), ("Berne", "Zurich"), ("Bâle", "Zurich"),
        ("Zurich", "Milan", 1.3), ("Vienne", "Graz"), ("Innsbruck", "Bologne", 1.35),
        ("Vienne", "Brno"), ("Brno", "Prague"), ("Vienne", "Budapest"),
        ("Cracovie", "Wroclaw"), ("Poznan", "Varsovie"), ("Budapest", "Belgrade"),
        ("Zagreb", "Ljubljana"), ("Belgrade", "Niš"), ("Skopje", "Thessalonique"),
        ("Thessalonique", "Athènes"),
        # Italie
        ("Milan", "Gênes"), ("Gênes", "Civitavecchia", 1.25), ("Civitavecchia", "Rome"),
        ("Bologne", "Ancône"), ("Naples", "Reggio de Calabre"), ("Messine", "Palerme"),
        # Péninsule ibérique
        ("Saint-Sébastien", "Bayonne"), ("Barcelone", "Valence"), ("Lisbonne", "Porto"),
        ("Porto", "Vigo"), ("Lisbonne", "Faro"),
        # Îles Britanniques
        ("Londres", "Birmingham"), ("Birmingham", "Manchester"),
        ("Manchester", "Liverpool"), ("Londres", "Bristol"), ("Édimbourg", "Glasgow"),
        ("Dublin", "Cork"),
    ],
    TGV220: [
        ("Paris", "Lille"), ("Lille", "Londres"), ("Lille", "Bruxelles"),
        ("Paris", "Lyon"), ("Lyon", "Marseille"), ("Lyon", "Montpellier"),
        ("Paris", "Strasbourg"), ("Paris", "Tours"), ("Tours", "Bordeaux"),
        ("Paris", "Rennes"), ("Paris", "Dijon"), ("Montpellier", "Perpignan"),
        ("Perpignan", "Barcelone"), ("Bruxelles", "Liège"), ("Liège", "Cologne"),
        ("Anvers", "Rotterdam"), ("Rotterdam", "Amsterdam"), ("Cologne", "Francfort"),
        ("Francfort", "Stuttgart"), ("Stuttgart", "Munich"), ("Nuremberg", "Munich"),
        ("Nuremberg", "Leipzig"), ("Leipzig", "Berlin"), ("Hanovre", "Berlin"),
        ("Hanovre", "Hambourg"), ("Hambourg", "Berlin"), ("Turin", "Milan"),
        ("Milan", "Bologne"), ("Bologne", "Florence"), ("Florence", "Rome"),
        ("Rome", "Naples"), ("Milan", "Venise"), ("Madrid", "Saragosse"),
        ("Saragosse", "Barcelone"), ("Madrid", "Séville"), ("Madrid", "Malaga"),
        ("Madrid", "Valence"), ("Madrid", "Valladolid"), ("Cracovie", "Varsovie"),
    ],
    TGV120: [
        ("Londres", "Manchester"), ("Londres", "Newcastle"), ("Newcastle", "Édimbourg"),
        ("Stockholm", "Göteborg"), ("Stockholm", "Malmö"),
    ],
    AUTORAIL: [
        ("Ajaccio", "Bastia", 1.4), ("Cagliari", "Olbia", 1.3),
    ],
    FERRY: [
        ("Calais", "Douvres"), ("Caen", "Portsmouth"), ("Cherbourg", "Portsmouth"),
        ("Cherbourg", "Dublin", 1.15), ("Bilbao", "Portsmouth", 1.15),
        ("Dublin", "Liverpool"), ("Belfast", "Liverpool", 1.15),
        ("Belfast", "Glasgow", 1.2), ("Newcastle", "Amsterdam"),
        ("Kiel", "Oslo", 1.25), ("Kiel", "Göteborg", 1.2),
        ("Aalborg", "Kristiansand", 1.15), ("Copenhague", "Oslo", 1.15),
        ("Stockholm", "Helsinki", 1.15), ("Stockholm", "Turku", 1.15),
        ("Helsinki", "Tallinn"), ("Stockholm", "Riga", 1.15),
        ("Stockholm", "Tallinn", 1.15), ("Gdansk", "Stockholm"),
        ("Marseille", "Ajaccio"), ("Nice", "Bastia"), ("Gênes", "Bastia"),
        ("Civitavecchia", "Olbia"), ("Civitavecchia", "Cagliari"),
        ("Cagliari", "Palerme"), ("Naples", "Palerme"), ("Gênes", "Palerme"),
        ("Messine", "Reggio de Calabre"), ("Catane", "La Valette"),
        ("Barcelone", "Palma de Majorque"), ("Valence", "Palma de Majorque"),
        ("Ancône", "Split"), ("Bari", "Dubrovnik"), ("Bari", "Durrës"),
        ("Ancône", "Patras", 1.15), ("Bari", "Patras", 1.15),
        ("Athènes", "Héraklion", 1.15),
    ],
    AVION: [
        ("Londres", "Athènes"), ("Londres", "Istanbul"), ("Paris", "Helsinki"),
        ("Madrid", "Rome"), ("Lisbonne", "Londres"), ("Paris", "Bucarest"),
        ("Madrid", "Berlin"), ("Dublin", "Vienne"), ("Lisbonne", "Varsovie"),
        ("Oslo", "Rome"),
    ],
}

# Services horaires ferroviaires : mode, origine, destination, départ et
# arrivée (hhmm), jours de circulation, numéro de train. Une arrivée plus
# petite que le départ est une arrivée le lendemain.
SERVICES = [
    (TGV220, "Londres", "Paris", 701, 917, "1111111", 9008),
    (TGV220, "Paris", "Londres", 1813, 2029, "1111111", 9047),
    (TGV220, "Paris", "Marseille", 707, 1026, "1111111", 6101),
    (TGV220, "Marseille", "Paris", 1556, 1915, "1111100", 6120),
    (TGV220, "Paris", "Bruxelles", 825, 947, "1111100", 9315),
    (TGV220, "Bruxelles", "Paris", 1813, 1935, "1111100", 9352),
    (TGV220, "Paris", "Genève", 618, 926, "0000011", 9761),
    (CORAIL, "Paris", "Toulouse", 2330, 615, "1111111", 3751),
    (CORAIL, "Toulouse", "Paris", 2215, 500, "0111111", 3750),
]

# Modes sans horaire pour les calculs sur horaires : seuls la route et le
# ferry y restent des liaisons permanentes, d'où le second test de connexité.
MODES_ROUTE_FERRY = {AUTOROUTE, ROUTE, FERRY}

# Projection azimutale équivalente de Lambert centrée sur 10° E, 52° N
# (sphère de 6371 km), puis translation pour des coordonnées positives.
RAYON_TERRE = 6371.0
LON0, LAT0 = 10.0, 52.0
MARGE_KM = 100.0

ENCODAGE = "cp1252"
FIN_LIGNE = "\r\n"


def arrondi(valeur, decimales):
    """Arrondi décimal au plus proche, la moitié s'éloignant de zéro, comme les
    motifs de format du programme."""
    pas = Decimal(1).scaleb(-decimales)
    return float(Decimal(repr(valeur)).quantize(pas, rounding=ROUND_HALF_UP))


def entier(valeur):
    return int(Decimal(repr(valeur)).quantize(Decimal(1), rounding=ROUND_HALF_UP))


def projette(lat, lon):
    phi, lam = math.radians(lat), math.radians(lon)
    phi0, lam0 = math.radians(LAT0), math.radians(LON0)
    k = math.sqrt(2.0 / (1.0 + math.sin(phi0) * math.sin(phi)
                         + math.cos(phi0) * math.cos(phi) * math.cos(lam - lam0)))
    x = RAYON_TERRE * k * math.cos(phi) * math.sin(lam - lam0)
    y = RAYON_TERRE * k * (math.cos(phi0) * math.sin(phi)
                           - math.sin(phi0) * math.cos(phi) * math.cos(lam - lam0))
    return x, y


def minutes_en_hhmm(minutes):
    return (minutes // 60) * 100 + minutes % 60


def hhmm_en_minutes(hhmm):
    return (hhmm // 100) * 60 + hhmm % 100


def construit_noeuds():
    if len(VILLES) != NB_VILLES_ATTENDU:
        raise SystemExit(f"{len(VILLES)} villes au lieu de {NB_VILLES_ATTENDU}")
    bruts = [projette(lat, lon) for _, lat, lon, _, _ in VILLES]
    dx = MARGE_KM - math.floor(min(x for x, _ in bruts) / 100.0) * 100.0
    dy = MARGE_KM - math.floor(min(y for _, y in bruts) / 100.0) * 100.0
    noeuds = []
    for rang, ((nom, _, _, pop, alt), (x, y)) in enumerate(zip(VILLES, bruts)):
        noeuds.append({
            "nom": nom,
            "code": PREMIER_CODE + rang,
            "population": pop,
            "x": arrondi(x + dx, 3),
            "y": arrondi(y + dy, 3),
            # hauteur en kilomètres, comme x et y
            "z": arrondi(alt / 1000.0, 5),
        })
    return noeuds


def distance(a, b):
    return math.hypot(a["x"] - b["x"], a["y"] - b["y"])


def construit_arcs(noeuds):
    par_nom = {n["nom"]: n for n in noeuds}
    if len(par_nom) != len(noeuds):
        raise SystemExit("noms de villes en double")
    arcs = []
    vus = set()
    for mode, liste in LIAISONS.items():
        detour_mode, vitesse, fixe = HYPOTHESES[mode]
        for liaison in liste:
            de, vers = liaison[0], liaison[1]
            detour = liaison[2] if len(liaison) > 2 else detour_mode
            a, b = par_nom[de], par_nom[vers]
            cle = (mode, frozenset((de, vers)))
            if cle in vus or de == vers:
                raise SystemExit(f"liaison en double ou boucle : {de} - {vers} ({mode})")
            vus.add(cle)
            longueur = arrondi(distance(a, b) * detour, 3)
            temps = entier(longueur * 60.0 / vitesse + fixe)
            arcs.append({"de": a, "vers": b, "mode": mode, "longueur": longueur,
                         "temps": temps, "depart": 0, "arrivee": 0,
                         "jours": "0000000", "numero": 0, "capacite": 0})
    for mode, de, vers, depart, arrivee, jours, numero in SERVICES:
        a, b = par_nom[de], par_nom[vers]
        if (mode, frozenset((de, vers))) in vus:
            # Le contrôle des horaires fait la moyenne sur tous les arcs de la
            # liaison dans le mode : un arc permanent la fausserait.
            raise SystemExit(f"service {numero} sur une liaison permanente du même mode")
        dep, arr = hhmm_en_minutes(depart), hhmm_en_minutes(arrivee)
        if arr < dep:
            arr += 1440
        longueur = arrondi(distance(a, b) * HYPOTHESES[mode][0], 3)
        arcs.append({"de": a, "vers": b, "mode": mode, "longueur": longueur,
                     "temps": arr - dep, "depart": depart, "arrivee": arrivee,
                     "jours": jours, "numero": numero, "capacite": 0})
    return arcs


def composantes(noeuds, arcs, garde):
    voisins = {n["code"]: set() for n in noeuds}
    for arc in arcs:
        if garde(arc):
            voisins[arc["de"]["code"]].add(arc["vers"]["code"])
            voisins[arc["vers"]["code"]].add(arc["de"]["code"])
    depart = noeuds[0]["code"]
    atteints = {depart}
    file = deque([depart])
    while file:
        for v in voisins[file.popleft()]:
            if v not in atteints:
                atteints.add(v)
                file.append(v)
    return [n["nom"] for n in noeuds if n["code"] not in atteints]


def verifie_connexite(noeuds, arcs):
    isoles = composantes(noeuds, arcs, lambda a: a["depart"] + a["arrivee"] == 0)
    if isoles:
        raise SystemExit("villes non reliées par les arcs permanents : " + ", ".join(isoles))
    isoles = composantes(noeuds, arcs, lambda a: a["mode"] in MODES_ROUTE_FERRY)
    if isoles:
        raise SystemExit("villes non reliées par la route et le ferry : " + ", ".join(isoles))


def champ_nom(nom, largeur):
    return nom[:largeur].ljust(largeur)


def ligne_noeud(n):
    return " ".join([
        champ_nom(n["nom"], 50),
        f"{n['code']:010d}",
        f"{n['population']:08d}",
        f"{n['x']:08.3f}",
        f"{n['y']:08.3f}",
        f"{n['z']:010.5f}",
    ])


def ligne_arc(a):
    return " ".join([
        f"{a['de']['code']:010d}",
        f"{a['vers']['code']:010d}",
        f"{a['mode']:04d}",
        f"{a['longueur']:08.3f}",
        f"{minutes_en_hhmm(a['temps']):04d}",
        f"{a['depart']:04d}",
        f"{a['arrivee']:04d}",
        f"{int(a['jours']):07d}",
        f"{a['numero']:06d}",
        f"{a['capacite']:06d}",
        champ_nom(a["de"]["nom"], 10),
        champ_nom(a["vers"]["nom"], 10),
    ])


def ecrit(chemin, lignes, largeur):
    for ligne in lignes:
        if len(ligne) != largeur:
            raise SystemExit(f"{chemin} : ligne de {len(ligne)} caractères au lieu de {largeur} : {ligne!r}")
    texte = "".join(ligne + FIN_LIGNE for ligne in lignes)
    donnees = texte.encode(ENCODAGE)  # échoue sur un caractère hors de la page de code
    provisoire = chemin + ".tmp"
    with open(provisoire, "wb") as f:
        f.write(donnees)
    os.replace(provisoire, chemin)


def valeurs_tiennent(noeuds, arcs):
    for n in noeuds:
        assert 0 <= n["code"] <= 9999999999 and 0 <= n["population"] <= 99999999
        assert 0 <= n["x"] < 10000 and 0 <= n["y"] < 10000 and 0 <= n["z"] < 10000
    for a in arcs:
        assert 0 < a["longueur"] < 10000 and 0 < a["temps"] < 100 * 60
        assert a["temps"] == int(a["temps"])


def main():
    racine = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    noeuds = construit_noeuds()
    arcs = construit_arcs(noeuds)
    verifie_connexite(noeuds, arcs)
    valeurs_tiennent(noeuds, arcs)
    ecrit(os.path.join(racine, "noeuds", "n157eu.dat"), [ligne_noeud(n) for n in noeuds], 99)
    ecrit(os.path.join(racine, "arcs", "a157eu01.dat"), [ligne_arc(a) for a in arcs], 94)
    compte = {}
    for a in arcs:
        cle = (NOMS_MODES[a["mode"]], "horaire" if a["depart"] + a["arrivee"] else "permanent")
        compte[cle] = compte.get(cle, 0) + 1
    print(f"{len(noeuds)} noeuds, {len(arcs)} arcs")
    for (nom, genre), nb in sorted(compte.items()):
        print(f"  {nom:<18} {genre:<9} {nb:4d}")


if __name__ == "__main__":
    main()
