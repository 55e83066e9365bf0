#!/usr/bin/env python3
"""Lays out the browser edition's static site.

    assemble_site.py --module BUILD/helvarin-core.js --packages BUILD/site-packages/node_modules --out BUILD/site

Into OUT, made anew each time: the page files of web/site, the wasm module,
the npm packages the page imports (from PACKAGES, which npm installed from
web/site/package-lock.json), the program's icons, the translation catalogue as JSON (tools/web-catalogue),
the windows' designed controls as JSON (tools/web-forms) and sw.js, whose list of files to keep offline (each
with the SHA-256 of its bytes) and cache name (a hash of all the other files' contents) are written here.
"""

import argparse
import hashlib
import json
import os
import re
import pathlib
import shutil
import subprocess
import sys

WEB = pathlib.Path(__file__).resolve().parent
ROOT = WEB.parent
PAGE = WEB / "site"
SERVICE_WORKER = "sw.js"
# npm's files among the page's own: the lock names the versions the build
# installs; package.json goes out without its dependencies, as all Node reads
# of it in the site is that the .js files are ES modules.
PACKAGE = "package.json"
PACKAGE_LOCK = "package-lock.json"

# The npm packages' modules the page imports, under their names in the site:
# served from the site itself, never fetched from elsewhere by the page, and
# kept offline by the service worker as every other file.
LIBRARIES = {
    # Nayuki's QR Code generator: the link's QR code (qr_code.js).
    "qrcodegen.js": "nayuki-qr-code-generator/index.js",
}

# The windows' form descriptions: the designed controls the core starts from.
FORMS = [ROOT / "main_window" / "helvarin.ui", ROOT / "error_window" / "faindeor.ui"]

# The program's icons under the names the page and the manifest use.
ICONS = {
    "icons/helvarin-192.png": ROOT / "resources" / "helvarin-192.png",
    "icons/helvarin-512.png": ROOT / "resources" / "helvarin-512.png",
}


def write_icon(source, target):
    """The icon in a palette: it is drawn in a few flat colours, so 256 of
    them (with their edges' blends) look the same at a third of the bytes.
    Without pngquant (tools/web-deps installs it) the icon is copied as it is."""
    if shutil.which("pngquant"):
        made = subprocess.run(["pngquant", "--quality=60-90", "--speed=1", "--strip", "--force",
                               "--output", str(target), "--", str(source)])
        # 99: the palette would not reach the quality asked for.
        if made.returncode == 0:
            return
    else:
        print(f"assemble_site: no pngquant; {target.name} is copied as it is", file=sys.stderr)
    shutil.copyfile(source, target)


def lay_out(module, packages, out):
    for source in sorted(PAGE.rglob("*")):
        name = source.relative_to(PAGE)
        if source.is_file() and name.as_posix() not in (SERVICE_WORKER, PACKAGE_LOCK):
            (out / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, out / name)
    package = json.loads((out / PACKAGE).read_text(encoding="utf-8"))
    package.pop("dependencies", None)
    (out / PACKAGE).write_text(json.dumps(package), encoding="utf-8")
    for name, source in LIBRARIES.items():
        if not (packages / source).is_file():
            sys.exit(f"assemble_site: no {packages / source}; npm ci in a copy of web/site's package files installs it")
        shutil.copyfile(packages / source, out / name)
    shutil.copyfile(module, out / module.name)
    # The module's WebAssembly, which it fetches from beside itself.
    wasm = module.with_suffix(".wasm")
    shutil.copyfile(wasm, out / wasm.name)
    for name, source in ICONS.items():
        (out / name).parent.mkdir(parents=True, exist_ok=True)
        write_icon(source, out / name)
    subprocess.run([sys.executable, str(ROOT / "tools" / "web-catalogue"), "--page-only", str(out / "catalogue.json")],
                   check=True)
    subprocess.run([sys.executable, str(ROOT / "tools" / "web-forms"), str(out / "forms.json"), *map(str, FORMS)],
                   check=True)


def make_smaller(out, names):
    """What only a reader of the source needs out of the site's text files:
    the scripts minified (web/minify_js.mjs), comments, indentation and empty
    lines out of the style sheet and the page, the blanks out of the JSON
    files. The files do the same; the sources keep their comments."""
    def kind(name):
        if name == SERVICE_WORKER:
            return ["--script"]
        # A library keeps its licence notice, the comment it opens with.
        return ["--library"] if name in LIBRARIES else []

    arguments = [item for name in names if name.endswith(".js") for item in [*kind(name), str(out / name)]]
    if arguments:
        env = dict(os.environ, NODE_PATH=":".join(filter(None, [os.environ.get("NODE_PATH"), "/usr/share/nodejs"])))
        subprocess.run(["node", str(WEB / "minify_js.mjs"), *arguments], check=True, env=env)
    for name in names:
        path = out / name
        if name.endswith(".css"):
            text = re.sub(r"/\*.*?\*/", "", path.read_text(encoding="utf-8"), flags=re.S)
        elif name.endswith(".html"):
            # The page holds no <pre> and no text in its <textarea>: a line's
            # indentation is never shown.
            text = re.sub(r"<!--.*?-->", "", path.read_text(encoding="utf-8"), flags=re.S)
        elif name.endswith(".json") or name.endswith(".webmanifest"):
            data = json.loads(path.read_text(encoding="utf-8"))
            path.write_text(json.dumps(data, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")
            continue
        else:
            continue
        lines = (line.strip() for line in text.splitlines())
        path.write_text("\n".join(line for line in lines if line) + "\n", encoding="utf-8")


def write_service_worker(out):
    files = sorted(p.relative_to(out).as_posix() for p in out.rglob("*") if p.is_file())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes() + b"\0")
    template = (PAGE / SERVICE_WORKER).read_text(encoding="utf-8")
    # Each address with the SHA-256 of what it serves: the worker takes a copy
    # the browser already holds only when it is this build's. "./" is the
    # address the page is opened at (the manifest's start_url).
    served = {"./": "index.html", **{name: name for name in files}}
    listed = {address: hashlib.sha256((out / name).read_bytes()).hexdigest() for address, name in served.items()}
    text = template.replace("@SITE_HASH@", digest.hexdigest()[:16]).replace("@SITE_FILES@", json.dumps(listed))
    (out / SERVICE_WORKER).write_text(text, encoding="utf-8")
    make_smaller(out, [SERVICE_WORKER])
    return listed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--module", required=True, type=pathlib.Path, help="the built helvarin-core.js")
    parser.add_argument("--packages", required=True, type=pathlib.Path,
                        help="the node_modules folder that npm ci made from web/site's package files")
    parser.add_argument("--out", required=True, type=pathlib.Path, help="the site's folder, replaced")
    args = parser.parse_args()
    out = args.out.resolve()
    # Built beside the old site and swapped in, so a server running on the old
    # one never sees a half-made folder for long.
    fresh = out.with_name(out.name + ".new")
    shutil.rmtree(fresh, ignore_errors=True)
    fresh.mkdir(parents=True)
    lay_out(args.module.resolve(), args.packages.resolve(), fresh)
    make_smaller(fresh, sorted(p.relative_to(fresh).as_posix() for p in fresh.rglob("*") if p.is_file()))
    listed = write_service_worker(fresh)
    old = out.with_name(out.name + ".old")
    shutil.rmtree(old, ignore_errors=True)
    if out.exists():
        out.rename(old)
    fresh.rename(out)
    shutil.rmtree(old, ignore_errors=True)
    print(f"site: {out} ({len(listed)} addresses kept offline)")


if __name__ == "__main__":
    main()
