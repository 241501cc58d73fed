#!/usr/bin/env python3
"""Serves the built web page on 127.0.0.1 with Python's http.server.

    serve_page.py PAGE_DIR [--port N] [--plain]

Prints the page's address once it listens (port 0: any free port). Sends the page's
Content-Security-Policy as a header as well, with what only a header can say (no framing).
With --plain it sends no Cache-Control, as many static hosts do: browsers then keep a file
"fresh" for a part of its age (from Last-Modified), which a new build must get past.
Text files and the WebAssembly module go gzip-compressed to a browser that accepts it, as
most hosts send them (the page's weight is counted so).
"""

import argparse
import email.utils
import functools
import gzip
import http.server
import io
import os
import sys

CONTENT_SECURITY_POLICY = (
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; connect-src 'self'; "
    "img-src 'self'; style-src 'self'; manifest-src 'self'; worker-src 'self'; "
    "object-src 'none'; base-uri 'none'; form-action 'self'; frame-ancestors 'none'")


class PageHandler(http.server.SimpleHTTPRequestHandler):
    # Connections kept open: the page's files come one after another over the same one.
    protocol_version = "HTTP/1.1"
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }

    COMPRESSED_TYPES = ("text/", "application/wasm", "application/manifest+json",
                        "image/svg+xml", "application/json")

    def __init__(self, *args, plain=False, **kwargs):
        self.plain = plain
        super().__init__(*args, **kwargs)

    def accepts_gzip(self):
        codings = self.headers.get("Accept-Encoding", "")
        return any(c.split(";")[0].strip().lower() == "gzip" for c in codings.split(","))

    def send_head(self):
        """A compressible file, for a browser that takes gzip, compressed whole; the rest as
        http.server sends it."""
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        content_type = self.guess_type(path)
        if (not os.path.isfile(path) or not self.accepts_gzip()
                or not content_type.startswith(self.COMPRESSED_TYPES)):
            return super().send_head()
        with open(path, "rb") as f:
            stat = os.fstat(f.fileno())
            body = gzip.compress(f.read(), compresslevel=9, mtime=0)
        modified = int(stat.st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                unchanged = email.utils.parsedate_to_datetime(since).timestamp() >= modified
            except (TypeError, ValueError, IndexError, OverflowError):
                unchanged = False
            if unchanged:
                self.send_response(http.HTTPStatus.NOT_MODIFIED)
                self.end_headers()
                return None
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.end_headers()
        return io.BytesIO(body)

    def end_headers(self):
        self.send_header("Content-Security-Policy", CONTENT_SECURITY_POLICY)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Referrer-Policy", "no-referrer")
        if not self.plain:
            # Always asked again, so that a new build is seen; offline, the service worker
            # answers.
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("page_dir")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--plain", action="store_true", help="send no Cache-Control")
    args = parser.parse_args()
    handler = functools.partial(PageHandler, directory=args.page_dir, plain=args.plain)
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
