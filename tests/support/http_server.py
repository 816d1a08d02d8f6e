#!/usr/bin/python3
"""A local HTTP server for the update tests.

Serves the folder --root on 127.0.0.1 at a port the system chooses and prints that port as the
first line of its output. Every request is appended to the file --log as one line:
"METHOD PATH auth=yes|no". Special files (by name, repeatable):
  --halfway NAME  announces the whole length, sends half and closes the connection;
  --stall NAME    announces the whole length, sends half and then sends nothing more.
Other switches:
  --no-head       HEAD is refused with 405;
  --no-length     no Content-Length is sent (the body ends when the connection closes);
  --rate N        bodies are sent at about N bytes a second;
  --server NAME   the Server header names NAME (a folder's index.html is its index page).
"""
import argparse
import http.server
import os
import socket
import sys
import time

parser = argparse.ArgumentParser()
parser.add_argument("--root", required=True)
parser.add_argument("--log", required=True)
parser.add_argument("--halfway", action="append", default=[])
parser.add_argument("--stall", action="append", default=[])
parser.add_argument("--no-head", action="store_true")
parser.add_argument("--no-length", action="store_true")
parser.add_argument("--rate", type=int, default=0)
parser.add_argument("--server", default="")
args = parser.parse_args()


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *a, **kw):
        super().__init__(*a, directory=args.root, **kw)

    def log_message(self, format, *a):
        pass

    def version_string(self):
        return args.server or super().version_string()

    def note(self):
        auth = "yes" if self.headers.get("Authorization") else "no"
        with open(args.log, "a") as log:
            log.write(f"{self.command} {self.path} auth={auth}\n")

    def do_HEAD(self):
        self.note()
        if args.no_head:
            self.send_error(405)
            return
        self.serve(False)

    def do_GET(self):
        self.note()
        self.serve(True)

    def serve(self, body):
        path = self.translate_path(self.path)
        if not os.path.isfile(path):
            if body:
                super().do_GET()
            else:
                super().do_HEAD()
            return
        with open(path, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if not args.no_length:
            self.send_header("Content-Length", str(len(data)))
        self.send_header("Last-Modified", self.date_time_string(os.stat(path).st_mtime))
        self.end_headers()
        if not body:
            return
        name = os.path.basename(path)
        if name in args.halfway or name in args.stall:
            self.wfile.write(data[: len(data) // 2])
            self.wfile.flush()
            if name in args.stall:
                time.sleep(3600)
            self.close_connection = True
            self.connection.shutdown(socket.SHUT_RDWR)
            return
        step = max(1, args.rate // 10) if args.rate else len(data) or 1
        for start in range(0, len(data), step):
            self.wfile.write(data[start : start + step])
            self.wfile.flush()
            if args.rate:
                time.sleep(step / args.rate)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
