"""The README's "From Python" section, run: its Python blocks one after the
other in one namespace, from the project's folder, each printing exactly the
text block that follows it."""
import contextlib
import io
import os
import re


def blocks(readme, section):
    text = open(readme, encoding="utf-8").read()
    start = text.index("\n## " + section + "\n")
    end = text.index("\n## ", start + 1)
    return re.findall(r"```(\w+)\n(.*?)```\n", text[start:end], re.S)


def test_readme_python_examples_print_what_the_readme_shows(source):
    found = blocks(os.path.join(source, "README.md"), "From Python")
    pairs = [(found[i][1], found[i + 1][1]) for i in range(len(found) - 1)
             if found[i][0] == "python" and found[i + 1][0] == "text"]
    assert len(pairs) >= 5
    namespace = {}
    here = os.getcwd()
    os.chdir(source)
    try:
        for code, expected in pairs:
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                exec(compile(code, "README.md", "exec"), namespace)
            assert out.getvalue() == expected, code
    finally:
        os.chdir(here)
