#!/usr/bin/env python3
"""Serves the web build on the loopback address and prints where.

  web/serve.py FOLDER [PORT]     PORT 0 (or taken) picks a free one; prints "serving http://..."

Pieces are sent compressed (the .br or .gz copy beside each, when the browser accepts it), the
versioned pieces as cacheable for good and the page itself as always asked for again. Paths
outside FOLDER, and hidden files and folders (the build's own), are not served. /cgi-bin/json
answers as a JSON time service, with this machine's clock, for tests that point the game at it
(/t/EPOCH/RUN/cgi-bin/json with a clock that starts at EPOCH).
"""
import http.server
import json
import os
import re
import sys
import time
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".json": "application/json",
}


STARTS = {}


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        if os.environ.get("GH_WEB_SERVE_LOG"):
            sys.stderr.write("serve: " + fmt % args + "\n")

    def send_body(self, code, body, headers):
        self.send_response(code)
        for name, value in headers.items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def do_HEAD(self):
        self.do_GET()

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        path = urllib.parse.unquote(url.path)
        # /t/EPOCH/RUN/cgi-bin/json: a time service whose clock starts at EPOCH at its first
        # request for RUN (a test's chosen date), as glassharbor-tool ntp-serve --time does.
        fixed = re.fullmatch(r"/t/(\d+(?:\.\d+)?)/([\w-]+)/cgi-bin/json", path)
        if path == "/cgi-bin/json" or fixed:
            now = time.time()
            if fixed:
                first = STARTS.setdefault(fixed.group(2), now)
                now = float(fixed.group(1)) + (now - first)
            body = json.dumps({"id": "glassharbor-serve", "it": 0.0, "st": now, "leap": 37, "next": 0,
                               "step": 1}).encode()
            return self.send_body(200, body, {"Content-Type": "application/json",
                                              "Access-Control-Allow-Origin": "*", "Cache-Control": "no-store"})
        if path.endswith("/"):
            path += "index.html"
        parts = [p for p in path.split("/") if p]
        if any(p.startswith(".") or p == ".." for p in parts):
            return self.send_body(404, b"not found\n", {"Content-Type": "text/plain"})
        file = os.path.join(self.root, *parts)
        if not os.path.isfile(file):
            return self.send_body(404, b"not found\n", {"Content-Type": "text/plain"})
        accepted = self.headers.get("Accept-Encoding", "")
        encoding, sent = None, file
        for name, suffix in (("br", ".br"), ("gzip", ".gz")):
            if name in accepted and os.path.isfile(file + suffix):
                encoding, sent = name, file + suffix
                break
        with open(sent, "rb") as f:
            body = f.read()
        headers = {"Content-Type": TYPES.get(os.path.splitext(file)[1], "application/octet-stream"),
                   "Cache-Control": "public, max-age=31536000, immutable" if url.query.startswith("v=")
                   else "no-cache"}
        if encoding:
            headers["Content-Encoding"] = encoding
            headers["Vary"] = "Accept-Encoding"
        self.send_body(200, body, headers)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that goes away mid-answer (a reload, a closed tab) is no fault of the server's.
        if not isinstance(sys.exc_info()[1], (ConnectionError, TimeoutError)):
            super().handle_error(request, client_address)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: web/serve.py FOLDER [PORT]")
    Handler.root = os.path.abspath(sys.argv[1])
    if not os.path.isfile(os.path.join(Handler.root, "index.html")):
        sys.exit("serve: no index.html in " + Handler.root + " (scripts/web builds it)")
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8080
    try:
        server = Server(("127.0.0.1", port), Handler)
    except OSError:
        server = Server(("127.0.0.1", 0), Handler)
    print("serving http://127.0.0.1:%d/ (Ctrl-C stops)" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
