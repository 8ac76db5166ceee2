"""Servers of a play test's own, on loopback addresses, and a way to play a script against them."""

import http.server
import os
import subprocess
import threading

PLAYTEST = os.environ["PLAYTEST"]


class Recorder(http.server.BaseHTTPRequestHandler):
    """Keeps the path and headers of every request in `heard`, a list of the subclass's own, and answers each with
    what `reply_to` gives for its path: a status, a content type, a body and, if it likes, a dict of further headers."""

    heard = []
    reply = (200, "application/json", b"{}")

    def reply_to(self, path):
        return self.reply

    def answer(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.heard.append((self.path, dict(self.headers)))
        status, content_type, body, *headers = self.reply_to(self.path)
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in (headers[0] if headers else {}).items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    do_GET = do_POST = answer

    def log_message(self, *_):
        pass


def recorder(reply=Recorder.reply, reply_to=Recorder.reply_to):
    """A recorder with a list of its own."""
    return type("Recording", (Recorder,), {"heard": [], "reply": reply, "reply_to": reply_to})


def serve(test, handler, address="127.0.0.1"):
    """Serves until the test ends; answers the server's address, with no "/" at its end."""
    server = http.server.ThreadingHTTPServer((address, 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    test.addCleanup(server.server_close)
    test.addCleanup(server.shutdown)
    return f"http://{address}:{server.server_port}"


def play(test, script, *options):
    result = subprocess.run([PLAYTEST, *options, "-"], input=script, capture_output=True, text=True, timeout=600)
    test.assertEqual(result.returncode, 0, result.stderr)
    return result


def told_service_headers(heard):
    """The requests of those heard that carried any of the service's own headers."""
    return [path for path, headers in heard if any(name.lower().startswith("x-vesu-") for name in headers)]
