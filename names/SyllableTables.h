// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole vocabulary of names: a table of first syllables and a table of second syllables for
// each gender. A roll reaches indices 0-99 only; the male first table carries one entry more.
// The compiler counts the entries, so a dropped or added one shows in the tables' sizes; the
// rules every entry keeps are checked, entry by entry, in tests/auto/tst_names.cpp.

#include <array>
#include <string_view>

namespace names {

// Male first syllables. The last entry lies past the reach of a roll.
inline constexpr auto kMaleFirst = std::to_array<std::string_view>({
    "Alak",  "Alton", "Kel",   "Adin", "Amal",  "Ant",  "Bar",  "Bel",  "Bau",   "Berg", // 0
    "Berg",  "Bhin",  "Brize", "Chas", "Chaul", "Dan",  "Dar",  "Dip",  "Div",   "Dor",  // 10
    "Duag",  "Elk",   "Elt",   "Fae",  "Filg",  "Gel",  "Gill", "Gom",  "G'eld", "Gul",  // 20
    "Hat",   "Ilph",  "Im",    "Ily",  "Irae",  "Izz",  "Jar",  "Jeg",  "Jhal",  "Kalg", // 30
    "Kaer",  "Kren",  "Lar",   "Lirr", "Lyr",   "Mal",  "Mas",  "Mer",  "Mez",   "Mor",  // 40
    "Nadal", "Nal",   "Nym",   "Olt",  "Orl",   "Omr",  "Orn",  "Pel",  "Phar",  "Phyx", // 50
    "Quar",  "Quel",  "Quen",  "Quev", "Quin",  "Quor", "Qual", "Quil", "Quix",  "Quom", // 60
    "Quil",  "Rauth", "Ren",   "Ril",  "Ryld",  "Sab",  "Sel",  "Sorn", "Szor",  "Taz",  // 70
    "Tebr",  "Tir",   "Tor",   "Ulv",  "Uth",   "Val",  "Vel",  "Vlon", "Vorn",  "Welv", // 80
    "Wod",   "Xal",   "Xun",   "Yaz",  "Yr",    "Zak",  "Zaph", "Zeb",  "Zek",   "Zsz",  // 90
    "Vuz",                                                                               // 100
});

// Female first syllables.
inline constexpr auto kFemaleFirst = std::to_array<std::string_view>({
    "Akor",  "Alaun", "Aly",   "Ang",    "Ardul",  "Aun",  "Bae",  "Bal",   "Belar",  "Bhin",  // 0
    "Briz",  "Chal",  "Charr", "Chess",  "Dil",    "Dirz", "Doar", "Du",    "Eclav",  "Elv",   // 10
    "Erel",  "Ethe",  "Faer",  "Fil",    "Gaus",   "Ghil", "Gin",  "G'eld", "Gyn",    "Hal",   // 20
    "Haun",  "Houn",  "Ilm",   "Ilph",   "Ilv",    "Imr",  "Inr",  "In",    "Irr",    "Iz",    // 30
    "In",    "Jhael", "Jhul",  "Keit",   "Kiar",   "Lael", "Lar",  "Lith",  "LiNeer", "Lua",   // 40
    "Mal",   "Maya",  "Micar", "Min",    "Mir",    "Myr",  "Nath", "Ned",   "Nhil",   "Neith", // 50
    "Nith",  "Nym",   "Olor",  "Pellan", "Phae",   "Phyr", "Qil",  "Quar",  "Quil",   "Rauv",  // 60
    "Ril",   "Sab",   "Sabal", "Shri",   "Shi'n",  "Sinn", "Ssap", "Sus",   "Talab",  "Tal",   // 70
    "Triel", "Ulr",   "Umr",   "Urlv",   "T'riss", "Vas",  "Vhal", "Vic",   "Vier",   "Vlon",  // 80
    "Waer",  "Xull",  "Yasr",  "Yvon",   "Zar",    "Zeer", "Zaes", "Zebey", "Zes",    "Zilv",  // 90
});

// Male second syllables.
inline constexpr auto kMaleSecond = std::to_array<std::string_view>({
    "agh",   "as",   "aun",  "d",    "afein", "aufein", "launim", "erin",  "bar",  "baste", // 0
    "breth", "dan",  "dar",  "des",  "dim",   "dor",    "dra",    "drin",  "driz", "duan",  // 10
    "dyl",   "eal",  "eth",  "fein", "fryn",  "gar",    "ghar",   "gloth", "goth", "gos",   // 20
    "grim",  "hrae", "ilm",  "ith",  "izz",   "jaer",   "kah",    "kas",   "lan",  "lek",   // 30
    "lyr",   "mar",  "mith", "mon",  "moth",  "mrin",   "mur'ss", "myr",   "nar",  "nath",  // 40
    "net",   "nil",  "nim",  "nin",  "nyl",   "olg",    "net",    "omph",  "ont",  "orl",   // 50
    "ral",   "rak",  "ran",  "roth", "ryld",  "sek",    "sin",    "ssin",  "stan", "taz",   // 60
    "tel",   "thas", "tlar", "ton",  "trin",  "tyr",    "ul",     "ulg",   "und",  "urn",   // 70
    "vek",   "vir",  "voss", "vyr",  "whar",  "wyn",    "xan",    "xun",   "yl",   "yn",    // 80
    "zak",   "zar",  "zek",  "zin",  "zol",   "zorn",   "zyr",    "vrae",  "yrr",  "zt",    // 90
});

// Female second syllables.
inline constexpr auto kFemaleSecond = std::to_array<std::string_view>({
    "a",      "ace",    "ae",    "aer",   "afae",
    "afay",   "ala",    "anna",  "aun",   "bra", // 0
    "breena", "cice",   "da",    "dia",   "dra",
    "driira", "dyl",    "eari",  "eth",   "ffyn", // 10
    "fein",   "ghyl",   "iara",  "ilme",  "ilue",
    "ith",    "jra",    "kacha", "kiira", "lan", // 20
    "lay",    "lara",   "lin",   "lyl",   "lyrr",
    "mae",    "mara",   "mith",  "myr",   "nar", // 30
    "ndra",   "neth",   "nilee", "nira",  "nta",
    "nyl",    "mur'ss", "olone", "onia",  "drin", // 40
    "qra",    "quin",   "rae",   "ral",   "ree",
    "riia",   "rin",    "roa",   "sae",   "sabra", // 50
    "shae",   "sin",    "ssra",  "stra",  "syn",
    "tana",   "thara",  "thrae", "tra",   "tree", // 60
    "tyl",    "ual",    "ue",    "ulu",   "une",
    "urra",   "vas",    "vayas", "vra",   "wae", // 70
    "wyss",   "xae",    "yara",  "ylene", "ymra",
    "ynda",   "ysil",   "zara",  "zeel",  "zilvra", // 80
    "zinda",  "zoa",    "zyra",  "taz",   "zek",
    "zin",    "ul",     "vrae",  "yrr",   "zyne", // 90
});

} // namespace names
