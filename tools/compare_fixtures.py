"""The files in the folder where tools/compare_outputs.py runs each command: the
README's cases file, a chart to replace and a link to it, a folder where a chart
cannot go, and cases files and range tables with one fault each. The
repository's range table, the random sweeps' cases files and a metric copy of
the range table are added by the harness.
"""

# A small range table, each fault below is one change of it.
_TABLE = (b"range,velocity,fall\n"
          b"0,2500,0\n"
          b"2000,2399,0.93\n"
          b"4000,2303,2.05\n"
          b"6000,2210,3.32\n"
          b"8000,2121,4.75\n"
          b"10000,2036,6.35\n")

FILES = {
    # The README's cases file.
    "shells.csv": (b"case,weight,cap,cap-number,notched,intact,edge,hood,windscreen\n"
                   b"bare AP shot,130,,,,,,,\n"
                   b"\"AP cap Mk 35, hard\",130,20,1,Y,Y,Y,,\n"
                   b"hood and windscreen,130,,,,,,5.2,5.1\n"),

    # Cases files that are read.
    "cases/bom_crlf.csv": (b"\xef\xbb\xbfcase,weight,cap,cap-number\r\n"
                           b"heavy,200,,\r\ncapped,,15,2\r\n"),
    "cases/quoted_names.csv": (b"case,windscreen\n"
                               b"\"comma, inside\",5\n\"a \"\"quote\"\"\",\n\"two\nlines\",2\n"
                               b"\xc3\xa9t\xc3\xa9,1\n"),
    # The same names without the line break, which names may no longer hold.
    "cases/quoted_names_one_line.csv": (b"case,windscreen\n"
                                        b"\"comma, inside\",5\n\"a \"\"quote\"\"\",\n"
                                        b"\xc3\xa9t\xc3\xa9,1\n"),
    "cases/numbered.csv": b"weight,thickness\n130,1.5\n15,\n",
    "cases/metric.csv": (b"case,diameter,weight,thickness\n"
                         b"six-inch,152.4,58.967,38.1\nsmall,76.2,6.804,\n"),
    "cases/thickness.csv": b"case,weight,thickness\nthin,130,1\nthick,130,4\n",
    "cases/elongation_above_25.csv": b"case,elongation\nsoft,30\n",
    "cases/two.csv": b"case,weight\nlight,10\nheavy,200\n",

    # Cases files with one fault each.
    "cases/weight_0_line_3.csv": (
        b"case,weight,cap,cap-number,notched,intact,edge,hood,windscreen\n"
        b"bare AP shot,130,,,,,,,\n"
        b"\"AP cap Mk 35, hard\",0,20,1,Y,Y,Y,,\n"),
    "cases/empty.csv": b"",
    "cases/unknown_column.csv": b"case,weight,colour\nred shot,130,red\n",
    "cases/duplicate_column.csv": b"case,weight,weight\na,130,130\n",
    "cases/no_column_name.csv": b"case,,weight\na,1,130\n",
    "cases/no_input_column.csv": b"case\nonly a name\n",
    "cases/no_rows.csv": b"case,weight\n",
    "cases/missing_cell.csv": b"case,weight,cap\na,130\n",
    "cases/extra_cell.csv": b"case,weight\na,130,5\n",
    "cases/not_a_number.csv": b"case,weight\na,heavy\n",
    "cases/number_with_unit.csv": b"case,weight\na,130 lb\n",
    "cases/not_finite.csv": b"case,weight\na,1e999\n",
    "cases/not_y_or_n.csv": b"case,cap,cap-number,notched\na,20,1,yes\n",
    "cases/no_cap_number.csv": b"case,cap\ncapped,20\n",
    "cases/never_asked.csv": b"case,windscreen-mult\nno windscreen,2\n",
    "cases/never_asked_edge_drop.csv": b"case,cap,cap-number,edge-drop\nno edge,20,1,-20\n",
    "cases/hood_and_cap.csv": b"case,hood,cap,cap-number\nboth,5,20,1\n",
    "cases/edge_and_soft_cap.csv": b"case,cap,cap-number,soft-cap,edge\nsoft,20,1,Y,Y\n",
    "cases/refused_obliquity.csv": b"case,obliquity\nsteep,81\n",
    "cases/duplicate_names.csv": b"case,weight\nsame,10\nsame,20\n",
    "cases/name_not_utf8.csv": b"case,weight\n\xff\xfe,10\n",
    "cases/quote_inside.csv": b"case,weight\na\"b,130\n",
    "cases/quote_not_closed.csv": b"case,weight\n\"a,130\n",
    "cases/text_after_quote.csv": b"case,weight\n\"a\"b,130\n",
    "cases/lone_cr.csv": b"case,weight\ra,130\n",
    "cases/metric_refused.csv": b"case,velocity\nfast,2000\n",

    # Range tables that are read.
    "tables/small.csv": _TABLE,
    "tables/bom_crlf_own_columns.csv": (b"\xef\xbb\xbfnote,fall,range,velocity\r\n"
                                        b"\"muzzle, level\",0,0,2500\r\n"
                                        b"near,0.93,2000,2399\r\n"
                                        b"\"far \"\"out\"\"\",6.35,10000,2036\r\n"),
    "tables/metric.csv": b"range,velocity,fall\n0,762,0\n1000,720.5,1.2\n5000,610,8.5\n",

    # Range tables with one fault each; gun.csv is the README's example.
    "gun.csv": _TABLE.replace(b"10000,2036,6.35", b"10000,2036,90"),
    "tables/empty.csv": b"",
    "tables/no_fall.csv": b"range,velocity\n0,2500\n",
    "tables/no_ranges.csv": b"range,velocity,fall\n",
    "tables/not_a_number.csv": _TABLE.replace(b"2303", b"fast"),
    "tables/not_finite.csv": _TABLE.replace(b"2.05", b"1e999"),
    "tables/range_below_0.csv": _TABLE.replace(b"\n0,2500,0", b"\n-100,2500,0"),
    "tables/range_not_increasing.csv": _TABLE.replace(b"6000,", b"4000,"),
    "tables/velocity_above_3500.csv": _TABLE.replace(b"2399", b"3500.6"),
    "tables/velocity_below_1.csv": _TABLE.replace(b"2399", b"0.4"),
    "tables/fall_negative.csv": _TABLE.replace(b"0.93", b"-0.5"),
    "tables/metric_velocity_refused.csv": b"range,velocity,fall\n0,1100,0\n1000,700,1\n",
    "tables/missing_cell.csv": _TABLE.replace(b"4000,2303,2.05", b"4000,2303"),
    "tables/quote_not_closed.csv": _TABLE.replace(b"8000,", b"\"8000,"),
}

# The chart a command may replace, and its mode.
OLD_CHART = ("old.svg", b"<svg>an existing chart</svg>\n", 0o640)
# A link to it, and a folder that is no place for a chart.
LINK = ("link.svg", "old.svg")
FOLDER = "folder"
