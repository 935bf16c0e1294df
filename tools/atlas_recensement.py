#!/usr/bin/env python3
"""atlas_recensement.py: the atlas's census tables (docs/atlas.md) from what
jeuvie-recensement prints, so that the page's figures are the tool's own.

  atlas_recensement.py graines|toutes < SUMMARY            prints the block
  atlas_recensement.py --ecrire PAGE graines|toutes < SUMMARY   puts it in PAGE
  atlas_recensement.py --verifier PAGE graines|toutes < SUMMARY differs: status 1

"graines" is the summary of the census without option (one start a seed),
"toutes" that of --toutes. The block stands in PAGE between the lines
"<!-- recensement: KIND -->" and "<!-- fin: KIND -->". The summary is read
strictly: a line it must hold and does not is an error (status 2), so a
change of the census's wording cannot leave the page silently stale.
"""
import re
import sys

NOMBRE = r"(\d+(?: \d{3})*)"


class Illisible(Exception):
    pass


def entier(texte):
    return int(texte.replace(" ", ""))


INSECABLE = "\x00"  # a number's own space, which plier never breaks at


def espace(n, blanc=INSECABLE):
    """A number as the census writes it: thousands apart by a space."""
    return f"{n:,}".replace(",", blanc)


def compter(n, un, plusieurs):
    return f"{espace(n)} {un if n == 1 else plusieurs}"


def chercher(motif, texte, quoi):
    m = re.search(motif, texte, re.M)
    if not m:
        raise Illisible(f"the census's summary has no {quoi}")
    return m


def section(texte, titre):
    """The lines under a heading of the summary, up to the next blank line."""
    m = chercher(r"^" + re.escape(titre) + r".*\n((?:.+\n?)*)", texte, f"'{titre}' section")
    return m.group(1)


def lire(texte):
    r = {}
    r["limite"] = entier(chercher(r"jusqu'à " + NOMBRE + r" générations", texte, "limit").group(1))
    r["total"] = entier(chercher(r"^" + NOMBRE + r" départs? en ", texte, "count of starts").group(1))
    r["tailles"] = []
    for m in re.finditer(r"^ +(\d+|tous) +" + NOMBRE + r" +" + NOMBRE + r" +([\d.]+) % +" + NOMBRE
                         + r" +([\d.]+) % +" + NOMBRE + r" +([\d.]+) %$",
                         section(texte, "Destins par taille du départ"), re.M):
        r["tailles"].append((m.group(1), entier(m.group(2)), entier(m.group(3)), m.group(4),
                             entier(m.group(5)), m.group(6), entier(m.group(7))))
    if not r["tailles"] or r["tailles"][-1][0] != "tous":
        raise Illisible("the census's summary has no 'tous' row")
    images = {int(m.group(1)): (entier(m.group(2)), m.group(3)) for m in re.finditer(
        r"^ +(\d+) : +" + NOMBRE + r" +([\d.]+) %$", section(texte, "Images montrées"), re.M)}
    r["une_image"] = images.get(1, (0, "0.0"))
    r["offre"] = chercher(r"^Offre de sauvegarde en fin de partie : " + NOMBRE
                          + r" parties? sur " + NOMBRE + r" \(([\d.]+) %\)", texte, "save offer")
    r["periodes"] = [(int(m.group(1)), entier(m.group(2))) for m in re.finditer(
        r"^ +(\d+) : +" + NOMBRE + r" +[\d.]+ %", section(texte, "Oscillateurs où finissent"), re.M)]
    r["vaisseaux"] = [(int(m.group(1)), m.group(2), entier(m.group(3)), m.group(4), int(m.group(5)))
                      for m in re.finditer(r"^ +période (\d+), \(([+-]\d+, [+-]\d+)\) : " + NOMBRE
                                           + r" départs?, par exemple (.*) \(génération (\d+)\)$",
                                           section(texte, "Vaisseaux vus"), re.M)]
    r["vie"] = chercher(r"la plus longue vie : meurt à la génération (\d+), (graine (\d+)|cellules ([\d-]+))",
                        texte, "longest life")
    r["cycle"] = chercher(r"le cycle le plus tardif : périodique dès la génération (\d+), "
                          r"(graine (\d+)|cellules ([\d-]+))", texte, "latest cycle")
    r["peuplee"] = chercher(r"la plus grande population : " + NOMBRE + r" cellules? à la génération (\d+), "
                            r"(graine (\d+)|cellules ([\d-]+))", texte, "largest population")
    return r


def sens_de(sens):
    """The census's (dx, dy), dy counted down the board, in words."""
    dx, dy = (int(v) for v in sens.split(", "))
    mots = [m for v, m in ((dy, {-1: "up", 1: "down"}), (dx, {-1: "left", 1: "right"})) for m in
            [m.get(v // abs(v)) if v else None] if m]
    return "going " + " and ".join(mots)


def qui(m, graine, cellules):
    """A record's start: the seed's, or its cells."""
    return f"the seed {m.group(graine)}'s" if m.group(graine) else f"that of cells {m.group(cellules)}"


def table_graines(r):
    tous = r["tailles"][-1]
    lignes = [f"| fate within {r['limite']} generations | starts |", "|---|---|",
              f"| dies out | {espace(tous[2], ' ')} ({tous[3]} %) |"]
    lignes += [f"| ends in a cycle of period {p} | {espace(n, ' ')} |" for p, n in r["periodes"]]
    lignes += [f"| does not settle | {espace(tous[6], ' ')} |", ""]
    offre = r["offre"]
    n1, p1 = r["une_image"]
    texte = (f"Of the {espace(r['total'])} games, {espace(entier(offre.group(1)))} ({offre.group(3)} %) "
             f"show all twenty generations and end with the save offer; {espace(n1)} ({p1} %) show a "
             f"single picture after the start.")
    for p, sens, n, exemple, g in r["vaisseaux"]:
        graine = re.match(r"graine (\d+)", exemple)
        d = f", the seed {graine.group(1)}, from generation {g}" if graine and n == 1 else ""
        texte += f" The spaceship of period {p} {sens_de(sens)} comes out of {compter(n, 'start', 'starts')}{d}."
    vie, cycle, peuplee = r["vie"], r["cycle"], r["peuplee"]
    texte += (f" The census's records: the longest life is {qui(vie, 3, 4)}, which dies at generation "
              f"{vie.group(1)}; the latest cycle is {qui(cycle, 3, 4)}, periodic from generation "
              f"{cycle.group(1)}; the largest population is {qui(peuplee, 4, 5)}, "
              f"{compter(entier(peuplee.group(1)), 'live cell', 'live cells')} at generation {peuplee.group(2)}.")
    return "\n".join(lignes + [plier(texte)])


def table_toutes(r):
    lignes = ["| cells | starts | die | end in a cycle |", "|---|---|---|---|"]
    for taille, departs, meurt, pm, cycle, pc, _ in r["tailles"]:
        nom = "all" if taille == "tous" else taille
        fin = espace(cycle, " ") + (f" ({pc} %)" if taille == "tous" else "")
        lignes.append(f"| {nom} | {espace(departs, ' ')} | {espace(meurt, ' ')} ({pm} %) | {fin} |")
    lignes.append("")
    ouverts = r["tailles"][-1][6]
    texte = (f"None is left unsettled at {r['limite']} generations." if ouverts == 0 else
             f"{compter(ouverts, 'start is', 'starts are')} left unsettled at {r['limite']} generations.")
    periodes = sorted(r["periodes"], key=lambda pn: -pn[1])
    if periodes:
        p, n = periodes[0]
        suite = "".join(f"{', ' if k < len(periodes) - 2 else ' and '}{q} ({espace(m)})"
                        for k, (q, m) in enumerate(periodes[1:]))
        texte += f" The cycles are of periods {p} ({compter(n, 'start', 'starts')}){suite}."
    nombres = {n for _, _, n, _, _ in r["vaisseaux"]}
    if len(r["vaisseaux"]) == 4 and len(nombres) == 1 and len({v[0] for v in r["vaisseaux"]}) == 1:
        texte += (f" The spaceship of period {r['vaisseaux'][0][0]} comes out of "
                  f"{compter(nombres.pop(), 'start', 'starts')} in each of its four diagonal directions.")
    else:
        for p, sens, n, _, _ in r["vaisseaux"]:
            texte += f" The spaceship of period {p} {sens_de(sens)} comes out of {compter(n, 'start', 'starts')}."
    offre = r["offre"]
    texte += (f" {espace(entier(offre.group(1)))} starts ({offre.group(3)} %) would reach the save offer."
              f" The records: the longest life dies at generation {r['vie'].group(1)} (cells "
              f"{r['vie'].group(4)}), the latest cycle begins at generation {r['cycle'].group(1)} (cells "
              f"{r['cycle'].group(4)}) and the largest population is "
              f"{compter(entier(r['peuplee'].group(1)), 'cell', 'cells')} at generation "
              f"{r['peuplee'].group(2)} (cells {r['peuplee'].group(5)}).")
    return "\n".join(lignes + [plier(texte)])


def plier(texte, largeur=78):
    """The paragraph in lines of at most largeur characters, as the page's."""
    lignes, ligne = [], ""
    for mot in texte.split(" "):
        if ligne and len(ligne) + 1 + len(mot) > largeur:
            lignes.append(ligne)
            ligne = mot
        else:
            ligne = f"{ligne} {mot}" if ligne else mot
    return "\n".join(lignes + [ligne]).replace(INSECABLE, " ")


def bloc(page, sorte):
    debut, fin = f"<!-- recensement: {sorte} -->\n", f"<!-- fin: {sorte} -->"
    i = page.find(debut)
    j = page.find(fin, i)
    if i < 0 or j < 0:
        raise Illisible(f"the page has no '{debut.strip()}' ... '{fin}' block")
    return i + len(debut), j


def main(args):
    mode = args.pop(0) if args and args[0] in ("--ecrire", "--verifier") else None
    page_nom = args.pop(0) if mode else None
    if len(args) != 1 or args[0] not in ("graines", "toutes"):
        print(__doc__, file=sys.stderr)
        return 2
    sorte = args[0]
    try:
        r = lire(sys.stdin.read())
        nouveau = (table_graines if sorte == "graines" else table_toutes)(r) + "\n"
        if not mode:
            sys.stdout.write(nouveau)
            return 0
        with open(page_nom, encoding="utf-8") as f:
            page = f.read()
        i, j = bloc(page, sorte)
    except (Illisible, OSError) as e:
        print(f"atlas_recensement.py: {e}", file=sys.stderr)
        return 2
    if mode == "--ecrire":
        with open(page_nom, "w", encoding="utf-8") as f:
            f.write(page[:i] + nouveau + page[j:])
        return 0
    if page[i:j] == nouveau:
        return 0
    import difflib
    sys.stdout.writelines(difflib.unified_diff(page[i:j].splitlines(True), nouveau.splitlines(True),
                                               f"{page_nom} ({sorte})", "jeuvie-recensement"))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
