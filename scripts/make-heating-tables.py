#!/usr/bin/env python3
"""Writes the heating and controls tables of data/ from the public SAP table CSVs.

    scripts/make-heating-tables.py [--csv-folder DIR] [--out DIR] [--check]

The CSVs (heating-systems-9.81/9.90/9.92.csv, heating-controls-9.81/9.90/9.92.csv) live
outside the repository, by default in ../shared/data/sap-tables beside the checkout; they
are read, never copied. Re-run the script when the CSVs gain values: every figure of the
files comes from them, and every rule that adds a program column is written here once.
data/README.md explains each file and column. --check writes nothing and fails when the
files in --out differ from what the CSVs give.

Files written (fields separated by "|", one record a line, "//" lines are comments):
  heating.txt, controls.txt          SAP 9.70: no public source
  heating2005.txt, controls2005.txt  SAP 9.80 to 9.91, figures of the SAP 2009 CSVs
  heating2012.txt, controls2012.txt  SAP 9.92, figures of the SAP 2012 CSVs
Each record ends with the versions its figures are backed for ("990,991", "992" or empty).
"""

import argparse
import csv
import pathlib
import sys

REPO = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_CSV_FOLDER = REPO.parent / "shared" / "data" / "sap-tables"

CAPACITY = {"heating.txt": 90, "heating2005.txt": 138, "heating2012.txt": 144,
            "controls.txt": 38, "controls2005.txt": 60, "controls2012.txt": 68}

# Program fuel groups (FuelGroups).
GAS, OIL, SOLID, ELECTRIC, NO_FUEL_GROUP = 1, 2, 3, 4, 0

# Heating groups (HeatingSystemGroups) and, for controls, the heat-pump controls group.
WET, STORAGE, WARM_AIR, ROOM, OTHER, COMMUNITY, UNDERFLOOR = 1, 2, 3, 4, 5, 6, 7
HEAT_PUMP_CONTROLS = 8


# ---- Reading the CSVs -------------------------------------------------------------------

def read_csv(folder, name):
    with open(folder / name, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def number(text):
    """A printed figure as a float, None when the CSV gives none ("", "n/a", "-", "Table 4d")."""
    try:
        return float(text)
    except ValueError:
        return None


def code_of(row):
    return int(row["sap_code"]) if row["sap_code"].strip() else None


# ---- Where a system belongs ------------------------------------------------------------

def sub_group(code, tariff):
    """(group, sub-group) of a Table 4a/4b code, by its section of the table."""
    ranges = [
        (101, 109, WET, 1), (110, 114, WET, 2), (115, 119, WET, 3), (120, 123, WET, 4),
        (124, 132, WET, 5), (133, 138, WET, 9), (139, 141, WET, 10), (151, 161, WET, 6),
        (191, 196, WET, 7), (201, 227, WET, 8),
        (421, 423, UNDERFLOOR, 1), (424, 425, UNDERFLOOR, 2),
        (501, 505, WARM_AIR, 1), (520, 520, WARM_AIR, 1), (506, 511, WARM_AIR, 2),
        (512, 514, WARM_AIR, 3), (515, 515, WARM_AIR, 4), (521, 527, WARM_AIR, 5),
        (601, 613, ROOM, 1), (631, 636, ROOM, 2), (691, 694, ROOM, 3), (621, 625, ROOM, 4),
        (701, 701, OTHER, 1),
    ]
    if 401 <= code <= 409:
        return (STORAGE, 2) if "24-hour" in tariff else (STORAGE, 1)
    for low, high, group, sub in ranges:
        if low <= code <= high:
            return group, sub
    return None


# The system numbers within a sub-group that the program's rules name: the solid fuel boilers'
# minimum efficiencies, the electric CPSU (5) and direct-acting boiler (6), the gas fires'
# minimum efficiencies. Heat pumps take the last digit of their code (1 ground, 2 ground with
# auxiliary heater, 3 water, 4 air, 5-7 gas-fired), which the tariff fractions read. Every
# other system takes its place in code order within its sub-group.
FIXED_NUMBERS = {
    (WET, 6): {151: 1, 152: 2, 153: 3, 154: 4, 156: 5, 155: 6, 158: 7, 159: 8, 160: 9,
               161: 10, 157: 11},
    (WET, 7): {193: 1, 194: 2, 195: 3, 196: 4, 192: 5, 191: 6},
    (ROOM, 1): {601: 1, 603: 2, 609: 3, 604: 4, 605: 5, 610: 6, 602: 7, 606: 8, 607: 9,
                611: 10, 612: 11, 613: 12},
}
LAST_DIGIT_SUB_GROUPS = {(WET, 8), (WARM_AIR, 5)}


def number_systems(rows):
    by_sub_group = {}
    for row in rows:
        by_sub_group.setdefault((row["group"], row["sub"]), []).append(row)
    for key, members in by_sub_group.items():
        members.sort(key=lambda r: (r["code"] or 0))
        for position, row in enumerate(members, start=1):
            if row.get("number"):
                continue
            if key in FIXED_NUMBERS:
                row["number"] = FIXED_NUMBERS[key][row["code"]]
            elif key in LAST_DIGIT_SUB_GROUPS:
                row["number"] = row["code"] % 10
            else:
                row["number"] = position


def fuel_group(fuel_kind):
    kind = fuel_kind.lower()
    if kind.startswith("gas"):
        return GAS
    if kind.startswith("oil") or kind.startswith("bioethanol"):
        return OIL
    if kind.startswith("solid"):
        return SOLID
    if kind.startswith("electric"):
        return ELECTRIC
    return NO_FUEL_GROUP


# ---- Names -------------------------------------------------------------------------------

# The SAP 2009 descriptions repeat their section before some systems.
SAP2009_PREFIXES = [
    "Gas boilers (including LPG) pre-1998, with fan-assisted flue ",
    "Gas boilers (including LPG) pre-1998, with balanced or open flue ",
    "Combined Primary Storage Units (CPSU) (mains gas and LPG) ",
    "Oil boiler ", "Range cooker boilers (mains gas and LPG) ", "Range cooker boilers (oil) ",
    "Gas-fired warm air with fan-assisted flue, ", "Gas fired warm air with balanced or open flue, ",
    "Oil-fired warm air, ", "Electric warm air, ",
]


def public_name(description, edition):
    if edition == "2012":
        # "Section: description"
        return description.split(": ", 1)[1] if ": " in description else description
    for prefix in SAP2009_PREFIXES:
        if description.startswith(prefix):
            return description[len(prefix):]
    return description


# Names the program's other code sets and compares, for both the SAP 2005/2009 and the SAP
# 2012 tables. Condensing regular boilers are named as the program's condensing test reads
# them ("Condensing" at the start); the Celect-type systems and controls write the word in
# capitals as the controls check compares it.
CELECT = {405: "Modern (slimline) storage heaters with CELECT-type control",
          406: "Convector storage heaters with CELECT-type control",
          407: "Fan storage heaters with CELECT-type control"}
SYSTEM_NAMES = {
    101: "Non-condensing with automatic ignition",
    102: "Condensing with automatic ignition",
    103: "Non-condensing combi with automatic ignition",
    104: "Condensing combi with automatic ignition",
    105: "Non-condensing with permanent pilot light",
    106: "Condensing with permanent pilot light",
    126: "Standard oil boiler 1998 or later",
    127: "Condensing boiler",
    129: "Combi 1998 or later",
    151: "Manual feed independent in heated space (mineral or wood)",
    155: "Wood chip/pellet boiler",
    193: "Dry core boiler in heated space",
    507: "Ducted or stub-ducted, on/off control, 1998 or later",
    613: "Gas fire, flueless",
}
SYSTEM_NAMES_2005 = {
    201: "Ground-to-water heat pump",
    204: "Air-to-water heat pump",
    612: "Decorative fuel effect gas fire, open to chimney",
    **CELECT,
}
SYSTEM_NAMES_2012 = {
    114: "Condensing",
    405: "Slimline storage heaters with CELECT-type control",
    406: CELECT[406],
    407: CELECT[407],
}
HEAT_PUMP_CODES = {211: ("Electric", "Ground source"), 213: ("Electric", "Water source"),
                   214: ("Electric", "Air source"), 215: ("Gas-fired", "Ground source"),
                   216: ("Gas-fired", "Water source"), 217: ("Gas-fired", "Air source")}
for low_flow_code, (fuel, source) in HEAT_PUMP_CODES.items():
    SYSTEM_NAMES_2012[low_flow_code] = f"{fuel} {source} heat pump with flow temperature <= 35°C"
    SYSTEM_NAMES_2012[low_flow_code + 10] = f"{fuel} {source} heat pump in other cases"
# The gas-fired warm-air heat pumps print the names of the electric ones (521-524).
for warm_air_code, source in ((525, "Ground source"), (526, "Water source"), (527, "Air source")):
    SYSTEM_NAMES_2012[warm_air_code] = f"Gas-fired {source} heat pump"

MICRO_CHP = [(GAS, "Micro-cogeneration (micro-CHP) Gas"),
             (OIL, "Micro-cogeneration (micro-CHP) Oil"),
             (SOLID, "Micro-cogeneration (micro-CHP) Solid Fuel")]
COMMUNITY_NAME = "All"


# ---- Program columns of a system ---------------------------------------------------------

def is_heat_pump(row):
    return (row["group"], row["sub"]) in LAST_DIGIT_SUB_GROUPS


def supplies_hot_water(row):
    """Whether the system can feed a hot-water store: every wet system, community heating,
    gas warm air with a circulator or heat exchanger, warm-air heat pumps, and room heaters
    with a boiler."""
    group, code, name = row["group"], row["code"], row["name"].lower()
    if group in (WET, COMMUNITY):
        return True
    if group == WARM_AIR:
        return is_heat_pump(row) or code in (501, 502, 503, 504, 506, 507, 508, 509, 511, 520)
    if group == ROOM:
        return "with boiler" in name or "back boiler" in name
    return False


def central_heating_pumps(csv_row):
    """The central heating circulators of a system: the CSV counts an oil boiler's oil pump among
    its pumps, which the worksheets count apart (the oil boiler pump of Tables 4f and 5a)."""
    pumps = number(csv_row["pumps"])
    if pumps is not None and fuel_group(csv_row["fuel_kind"]) == OIL and pumps >= 2:
        return pumps - 1
    return pumps


def number_of_boilers(row):
    """One flue fan's worth for gas, oil and solid fuel boilers (range cookers, CPSUs and
    micro-CHP included), gas-fired heat pumps and gas-fired warm air."""
    group, sub = row["group"], row["sub"]
    if group == WET and sub in (1, 2, 3, 4, 5, 6, 9, 10, 11):
        return 1
    if group == WET and sub == 8 and row["fuel"] == GAS:
        return 1
    if group == WARM_AIR and (sub in (1, 2) or (sub == 5 and row["fuel"] == GAS)):
        return 1
    return 0


def table11_group(fraction):
    return {0.1: 1, 0.15: 2, 0.2: 3}.get(fraction, 0) if fraction is not None else 0


def heating_type(text):
    """Table 4a heating type and responsiveness; "Table 4d" is the radiators row of Table 4d
    (heating type 1, responsiveness 1.0): the worksheet applies the other emitters itself."""
    return 1.0 if text.strip() == "Table 4d" else number(text)


def system_from_csv(csv_row, edition, group, sub):
    table4b = csv_row["category"].startswith("Table 4b")
    row = {
        "group": group, "sub": sub, "code": code_of(csv_row),
        "fuel": fuel_group(csv_row["fuel_kind"]),
        "csv": csv_row, "table4b": table4b,
        "winter": number(csv_row["efficiency_winter"]),
        "summer_or_water": number(csv_row["efficiency_summer_or_water"]),
        "hetas": number(csv_row["efficiency_hetas"]),
        "lpg": number(csv_row["efficiency_lpg"]),
        "type": heating_type(csv_row["heating_type"]),
        "r": heating_type(csv_row["responsiveness"]),
        "fan": {"TRUE": True, "FALSE": False}.get(csv_row["fan_assisted"].strip()),
        "pumps": central_heating_pumps(csv_row),
        "table11": table11_group(number(csv_row.get("table11_secondary_fraction", ""))),
        "table11_known": number(csv_row.get("table11_secondary_fraction", "")) is not None,
    }
    names = {**SYSTEM_NAMES, **(SYSTEM_NAMES_2012 if edition == "2012" else SYSTEM_NAMES_2005)}
    row["name"] = names.get(row["code"], public_name(csv_row["description"], edition))
    return row


def figures_complete(row, edition):
    """True when every figure the edition's worksheet reads from the row is public."""
    if row["table4b"]:
        needed = [row["winter"], row["summer_or_water"]]
    else:
        needed = [row["winter"], row["type"], row["r"]]
    if row["group"] == WET and row["sub"] == 6 or row["group"] == ROOM and row["sub"] == 2:
        needed.append(row["hetas"])  # HETAS-approved solid fuel appliances
    if row["group"] == ROOM and row["sub"] == 1:
        needed.append(row["lpg"])  # gas room heaters burning LPG
    if edition == "2012" and is_heat_pump(row):
        needed.append(row["summer_or_water"])  # the heat pump's water heating efficiency
    needed.append(row["fan"])
    needed.append(row["pumps"])
    # The secondary fraction of an electric main system comes from its Table 11 group (gas,
    # oil and solid fuel systems take 0.1 whatever their group).
    if row["fuel"] == ELECTRIC and not row["table11_known"]:
        return False
    return all(value is not None for value in needed)


def separate_water_efficiency(row):
    """True for a Table 4a system whose CSV gives a water efficiency apart from its space one."""
    csv_row = row.get("csv")
    return (csv_row is not None and not row.get("table4b")
            and csv_row["water_efficiency_rule"].strip() == "separate water efficiency"
            and row["winter"] is not None and row["summer_or_water"] is not None)


def system_fields(row, edition):
    """The 22 fields of a heating2005.txt or heating2012.txt record and the versions field."""
    csv_row = row.get("csv")
    versions = ""
    if csv_row is not None and figures_complete(row, edition):
        versions = "992" if edition == "2012" else "990,991"
    if row.get("community"):
        versions = "992" if edition == "2012" else "990,991"
    space = row.get("winter")
    if row.get("table4b") and edition == "2005":
        space = None  # the SAP 2005 figure; SAP 2009 runs read the winter and summer pair
    water = row.get("summer_or_water") if edition == "2012" and is_heat_pump(row) else None
    e2009 = (row["winter"], row["summer_or_water"]) if row.get("table4b") else (None, None)
    if separate_water_efficiency(row):
        # A warm air system that heats water through its circulator (Table 4a) has a water
        # efficiency of its own: the pair gives the worksheet its space and water efficiencies.
        e2009 = (row["winter"], row["summer_or_water"])
    fields = [
        row["group"], row["sub"], row["number"], row["name"], row["fuel"],
        space, row.get("hetas"), row.get("lpg"), row.get("type"), row.get("r"),
        "Y" if row.get("fan") else "",
        row.get("table11", 0), 0, row.get("pumps"), number_of_boilers(row), 0,
        water, "T" if supplies_hot_water(row) else "", 0, row["code"] or 0, e2009[0], e2009[1],
    ]
    return fields, versions


# ---- Controls ----------------------------------------------------------------------------

# Table 4e groups as the program's heating groups.
CONTROLS_GROUP = {"Group 1": WET, "Group 2": HEAT_PUMP_CONTROLS, "Group 3": COMMUNITY,
                  "Group 4": STORAGE, "Group 5": WARM_AIR, "Group 6": ROOM}
# Table 4e group 7 (other systems) serves both "other" systems and electric underfloor heating.
OTHER_CONTROLS_GROUPS = (OTHER, UNDERFLOOR)

# Order within a group: code order, except in the boiler group, where the delayed-start
# variants of 2104 and 2106 follow 2109 and come before 2110 (the EPC's controls band reads
# the order), and the codes SAP 2005 lacks come last.
BOILER_ORDER = [2101, 2102, 2103, 2104, 2105, 2106, 2107, 2108, 2109, "2104DS", "2106DS", 2110,
                2111, 2112, "2110DS", 2100]
HEAT_PUMP_ORDER = [2201, 2202, 2203, 2204, 2205, 2206, 2207, 2208, "2204DS", "2206DS", 2100]
DELAYED_START = {
    "2005": {WET: ["2104DS", "2106DS"], HEAT_PUMP_CONTROLS: []},
    "2012": {WET: ["2104DS", "2106DS", "2110DS"], HEAT_PUMP_CONTROLS: ["2204DS", "2206DS"]},
}
# Table 4e's delayed-start adjustment: -0.15 K in the boiler group; the heat-pump group has
# none.
DELAYED_START_ADJUSTMENT = {WET: -0.15, HEAT_PUMP_CONTROLS: 0.0}

CONTROL_NAMES = {
    (WET, 2101): "No thermostatic control of room temperature",
    (WET, 2105): "Programmer + at least 2 room thermostats",
    (WET, 2106): "Programmer + roomstat + TRVs",
    (WET, 2110): "Time and temperature zone control",
    (WET, "2104DS"): "Delayed start thermostat + programmer",
    (WET, "2106DS"): "Delayed start thermostat + programmer + TRVs",
}
CONTROL_NAMES_2005 = {
    (HEAT_PUMP_CONTROLS, 2204): "Programmer + room thermostat",
    (STORAGE, 2403): "CELECT-type controls",
    (ROOM, 2605): "Programmer + roomstat",
}
CONTROL_NAMES_2012 = {
    (WET, 2104): "Programmer + room thermostat",
    (WET, "2110DS"): "Delayed start time and temperature zone control",
    (WET, 2100): "Not applicable (boiler provides DHW only)",
    (HEAT_PUMP_CONTROLS, 2201): "No thermostatic control of room temperature",
    (HEAT_PUMP_CONTROLS, 2205): "Programmer + at least 2 room thermostats",
    (HEAT_PUMP_CONTROLS, 2206): "Programmer + TRVs + bypass",
    (HEAT_PUMP_CONTROLS, 2207): "Time and temperature zone control",
    (HEAT_PUMP_CONTROLS, "2204DS"): "Delayed start thermostat + programmer",
    (HEAT_PUMP_CONTROLS, "2206DS"): "Delayed start thermostat + programmer + TRVs",
    (HEAT_PUMP_CONTROLS, 2100): "Not applicable (heat pump provides DHW only)",
    (STORAGE, 2403): "CELECT-type controls",
}


def has_room_thermostat(description):
    d = description.lower()
    if "no room thermostat" in d:
        return False
    return ("room thermostat" in d or "zone control" in d or "flow switch" in d
            or "energy manager" in d)


def checklist_passes(group, description, delayed_start):
    """(small, medium, large, heat pump): the control gives time control and room temperature
    control (small dwellings), also two or more temperature zones (medium and heat pumps), also
    separate time zones (large). Boiler and heat-pump controls need a room thermostat or an
    equivalent interlock; storage heaters need automatic charge control."""
    d = description.lower()
    if group == STORAGE:
        passes = "automatic" in d or "celect" in d or "high heat retention" in d
        return (passes,) * 4
    time = "programmer" in d or "time and temperature zone control" in d
    temperature = (has_room_thermostat(description) or "trvs" in d
                   or "appliance thermostats" in d)
    if group in (WET, HEAT_PUMP_CONTROLS):
        temperature = has_room_thermostat(description) or delayed_start
    zones = ("at least two room thermostats" in d or "trvs" in d or "zone control" in d
             or "appliance thermostats" in d)
    time_zones = "time and temperature zone control" in d
    small = time and temperature
    medium = small and zones
    return small, medium, medium and time_zones, medium


def control_rows(csv_rows, edition):
    """The controls of the edition's table in file order: (group, key, csv row)."""
    by_code = {code_of(r): r for r in csv_rows}
    rows = []

    def add(group, key):
        code = int(str(key)[:4])
        rows.append((group, key, by_code[code]))

    for order, group in ((BOILER_ORDER, WET), (HEAT_PUMP_ORDER, HEAT_PUMP_CONTROLS)):
        for key in order:
            code = int(str(key)[:4])
            if code not in by_code:
                continue
            if isinstance(key, str) and key not in DELAYED_START[edition][group]:
                continue
            add(group, key)
    for table4e_group in ("Group 3", "Group 4", "Group 5", "Group 6"):
        group = CONTROLS_GROUP[table4e_group]
        for r in sorted(csv_rows, key=code_of):
            if r["group"].startswith(table4e_group):
                add(group, code_of(r))
    for group in OTHER_CONTROLS_GROUPS:
        for r in sorted(csv_rows, key=code_of):
            if r["group"].startswith("Group 7"):
                add(group, code_of(r))
    return rows


def control_fields(group, key, csv_row, order, edition):
    code = int(str(key)[:4])
    delayed = isinstance(key, str)
    description = csv_row["description"]
    if code == 2100:
        description = CONTROL_NAMES_2012[(group, 2100)]
    names = {**CONTROL_NAMES, **(CONTROL_NAMES_2012 if edition == "2012" else CONTROL_NAMES_2005)}
    name = names.get((group, key), description)
    if edition == "2012" and group == HEAT_PUMP_CONTROLS:
        name = f"{code} {name}"  # the SAP 2012 heat-pump controls carry their code
    control_type = number(csv_row["control_type"])
    adjustment = number(csv_row["temperature_adjustment"])
    if delayed and adjustment is not None:
        adjustment = round(adjustment + DELAYED_START_ADJUSTMENT[group], 4)
    small, medium, large, heat_pump = checklist_passes(group, description, delayed)
    # A delayed-start thermostat is a room thermostat.
    thermostat = has_room_thermostat(description) or delayed
    backed = control_type is not None and adjustment is not None
    versions = ("992" if edition == "2012" else "990,991") if backed else ""
    fields = [group, order, name, control_type, None, adjustment,
              1 if thermostat else 0,
              "T" if small else "", "T" if medium else "", "T" if large else "",
              "T" if heat_pump else "", "T" if delayed else "", code]
    return fields, versions


# ---- Writing -----------------------------------------------------------------------------

def text_of(value):
    if value is None:
        return ""
    if isinstance(value, float):
        text = repr(value)
        return text[:-2] if text.endswith(".0") else text
    return str(value)


def record(fields, versions):
    return "|".join(text_of(f) for f in fields) + "|" + versions


HEADER = """// {title}
// Written by scripts/make-heating-tables.py from the public SAP table CSVs; do not edit by
// hand: re-run the script. data/README.md describes every column and its source.
// Fields: {fields}
"""
SYSTEM_FIELD_NAMES = ("group | sub-group | system | name | fuel group | space efficiency | "
                      "HETAS efficiency | LPG efficiency | heating type | responsiveness | "
                      "fan-assisted Y | Table 11 group | Table 11 column 2 group | pumps | "
                      "boilers | NHER system | heat pump water efficiency | supplies hot water T | "
                      "SAP 2005 Table 11 group | SAP code | winter efficiency | summer efficiency "
                      "| backed for")
CONTROL_FIELD_NAMES = ("group | order | name | control type | efficiency | temperature "
                       "adjustment | room thermostat 1 | checklist small T | medium T | large T | "
                       "heat pump T | delayed start T | SAP code | backed for")


# Codes of the systems CSVs not shipped as rows of their own (see data/README.md): community
# heating is one row; SAP 2012's "no heating system present" belongs to no heating group.
NOT_SHIPPED = {"2005": set(range(306, 311)),
               "2012": set(range(301, 311)) | {699}}
SYSTEMS_CSV = {"2005": "heating-systems-9.90.csv", "2012": "heating-systems-9.92.csv"}
CONTROLS_CSV = {"2005": "heating-controls-9.90.csv", "2012": "heating-controls-9.92.csv"}


def systems_of(csv_folder, edition):
    rows = []
    for r in read_csv(csv_folder, SYSTEMS_CSV[edition]):
        code = code_of(r)
        if code is None or code in NOT_SHIPPED[edition] or r["category"].lower().startswith("hot water"):
            continue
        group, sub = sub_group(code, r["tariff"])
        rows.append(system_from_csv(r, edition, group, sub))
    if edition == "2005":
        # The SAP 2005 code no SAP 2009 row stands for: code and description only.
        for r in read_csv(csv_folder, "heating-systems-9.81.csv"):
            if code_of(r) == 157:
                rows.append({"group": WET, "sub": 6, "code": 157, "fuel": SOLID,
                             "name": r["description"], "pumps": 1.0})
    return rows


def community_row(csv_rows, edition):
    """The one community heating row: heating type and responsiveness of Table 4a's community
    rows, which agree; the efficiencies are the heat sources'."""
    if edition == "2012":
        members = [r for r in csv_rows if not r["sap_code"].strip()]
    else:
        members = [r for r in csv_rows if (code_of(r) or 0) in range(306, 311)]
    types = {heating_type(r["heating_type"]) for r in members}
    responsiveness = {heating_type(r["responsiveness"]) for r in members}
    assert len(types) == 1 and len(responsiveness) == 1, "community rows disagree"
    fractions = {number(r.get("table11_secondary_fraction", "")) for r in members}
    return {"group": COMMUNITY, "sub": 1, "number": 1, "code": None, "fuel": NO_FUEL_GROUP,
            "name": COMMUNITY_NAME, "type": types.pop(), "r": responsiveness.pop(),
            "pumps": 0.0, "table11": table11_group(fractions.pop()) if len(fractions) == 1 else 0,
            "community": True}


def heating_file(csv_folder, edition):
    rows = systems_of(csv_folder, edition)
    # A micro-CHP unit heats the dwelling's wet emitters as a boiler does: Table 4d's radiators
    # row gives its heating type and responsiveness, the worksheet the other emitters.
    for position, (fuel, name) in enumerate(MICRO_CHP, start=1):
        rows.append({"group": WET, "sub": 11, "number": position, "code": None, "fuel": fuel,
                     "name": name, "pumps": 1.0, "type": heating_type("Table 4d"),
                     "r": heating_type("Table 4d")})
    rows.append(community_row(read_csv(csv_folder, SYSTEMS_CSV[edition]), edition))
    number_systems(rows)
    rows.sort(key=lambda r: (r["group"], r["sub"], r["number"], r["code"] or 0))
    lines = []
    for row in rows:
        fields, versions = system_fields(row, edition)
        lines.append(record(fields, versions))
    return lines


def controls_file(csv_folder, edition):
    lines = []
    order_in_group = {}
    for group, key, csv_row in control_rows(read_csv(csv_folder, CONTROLS_CSV[edition]), edition):
        order_in_group[group] = order_in_group.get(group, 0) + 1
        fields, versions = control_fields(group, key, csv_row, order_in_group[group], edition)
        lines.append(record(fields, versions))
    return lines


def all_files(csv_folder):
    titles = {
        "heating.txt": "Heating systems of SAP 9.70: no public source gives them.",
        "heating2005.txt": "Heating systems of SAP 9.80 to 9.91 (SAP 2005 and SAP 2009).",
        "heating2012.txt": "Heating systems of SAP 9.92 (SAP 2012).",
        "controls2005.txt": "Heating controls of SAP 9.80 to 9.91 (SAP 2005 and SAP 2009).",
        "controls2012.txt": "Heating controls of SAP 9.92 (SAP 2012).",
    }
    files = {
        "heating.txt": [],
        # controls.txt has no comment lines: its first 38 lines are its records.
        "controls.txt": [record([WET, 1, "No thermostatic control of room temperature", None,
                                 None, None, None], "")],
        "heating2005.txt": heating_file(csv_folder, "2005"),
        "heating2012.txt": heating_file(csv_folder, "2012"),
        "controls2005.txt": controls_file(csv_folder, "2005"),
        "controls2012.txt": controls_file(csv_folder, "2012"),
    }
    texts = {}
    for name, lines in files.items():
        if len(lines) > CAPACITY[name]:
            sys.exit(f"{name}: {len(lines)} records, more than its table's {CAPACITY[name]}")
        header = ""
        if name != "controls.txt":
            header = HEADER.format(title=titles[name], fields=(
                CONTROL_FIELD_NAMES if name.startswith("controls") else SYSTEM_FIELD_NAMES))
        texts[name] = header + "".join(line + "\n" for line in lines)
    return texts


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--csv-folder", type=pathlib.Path, default=DEFAULT_CSV_FOLDER)
    parser.add_argument("--out", type=pathlib.Path, default=REPO / "data")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    texts = all_files(args.csv_folder)
    stale = []
    for name, text in texts.items():
        path = args.out / name
        # The program's 8-bit text files: Windows-1252, CRLF line ends.
        data = text.replace("\n", "\r\n").encode("cp1252")
        if args.check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(name)
            continue
        path.write_bytes(data)
    if stale:
        sys.exit("out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
