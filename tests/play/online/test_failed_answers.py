"""Plays the online pages against a service that answers a list with an HTTP error, a proxy's page or a list that cannot
be read: each shows the failure tip just as a connection that breaks off does, pixel for pixel. And a form that the
service never answers reaches it once, however curl keeps its connections."""

import http.server
import os
import socket
import struct
import subprocess
import tempfile
import threading
import unittest

PLAYTEST = os.environ["PLAYTEST"]
# The gallery's first list is answered with one of these: its name, status, content type and body. A status of 0 resets
# the connection instead. The answers of status 200 carry the service's code of success.
RESET = "reset"
FAILED_LISTS = [
    (RESET, 0, "", b""),
    ("400", 400, "text/plain", b"Bad Request"),
    ("404_html", 404, "text/html", b"<html><body><h1>Not Found</h1></body></html>"),
    ("500_html", 500, "text/html", b"<html><body><h1>Internal Server Error</h1></body></html>"),
    ("503_empty", 503, "", b""),
    ("malformed", 200, "application/json", b'{"items": [{"id": 1, '),
    ("null", 200, "application/json", b"null"),
    ("200_empty", 200, "application/json", b""),
]


class Service(http.server.BaseHTTPRequestHandler):
    """Answers as the service does, but for the list that it is told to spoil and a feedback form that it breaks off.
    It keeps connections open, so that curl uses them again."""

    protocol_version = "HTTP/1.1"
    heard = []

    def answer(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.heard.append(self.path)
        path = self.path.split("?")[0]
        if path.endswith("/newest") and self.server.list:
            _, status, kind, body = self.server.list
            return self.reset() if status == 0 else self.reply(status, kind, body, coded=status == 200)
        if path.endswith("/rate"):
            return self.reset() if self.server.resets_forms else self.drop()
        if path.endswith("/request_a_short_rcode"):
            return self.reply(200, "application/json", b'{"rcode": "4711"}')
        return self.reply(200, "application/json", b"{}")

    def reply(self, status, kind, body, coded=True):
        self.send_response(status)
        if kind:
            self.send_header("Content-Type", kind)
        if coded:
            self.send_header("x-vesu-code", "1")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def reset(self):
        self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self.drop()

    def drop(self):
        self.close_connection = True
        self.connection.close()

    do_GET = do_POST = answer

    def log_message(self, *_):
        pass


def serve(spoilt_list=None, resets_forms=False):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), type("Answering", (Service,), {"heard": []}))
    server.list, server.resets_forms = spoilt_list, resets_forms
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def play(server, script, *options):
    return subprocess.run([PLAYTEST, "--service", f"http://127.0.0.1:{server.server_port}/", *options, "-"],
                          input=script, capture_output=True, text=True, timeout=600)


class FailedAnswersTest(unittest.TestCase):
    def serve(self, **kwargs):
        server = serve(**kwargs)
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        return server

    def test_every_failed_list_shows_the_tip_of_a_broken_connection(self):
        """Each run is the same but for the list's answer, so the whole screen can be compared: the app's screen, without
        the lines that a developer build puts on top, such as its memory and the documents' folder of each run, which
        the desktop shows with --debug."""
        for device, *switches in (("desktop",), ("phone",), ("desktop", "--debug")):
            run = " ".join((device, *switches))
            with tempfile.TemporaryDirectory() as folder:
                for name, *answer in FAILED_LISTS:
                    server = self.serve(spoilt_list=(name, *answer))
                    script = f"""
expect scene scene_home
wait 2000
tap ui7-icon-7-1.png
expect visible network_fail_tips within 3000
wait 1000
shot {folder}/{name}.png without developer_overlay
"""
                    result = play(server, script, "--device", device, *switches)
                    self.assertEqual(result.returncode, 0, f"{run}, {name}: {result.stderr}")
                    self.assertEqual(sum(path.startswith("/api/vesu_bricks_v1/newest")
                                         for path in server.RequestHandlerClass.heard), 1, name)
                with open(f"{folder}/{RESET}.png", "rb") as picture:
                    broken = picture.read()
                for name, *_ in FAILED_LISTS[1:]:
                    with open(f"{folder}/{name}.png", "rb") as picture:
                        self.assertTrue(picture.read() == broken, f"{run}: {name} shows another tip")

    def test_feedback_that_is_never_answered_reaches_the_service_once(self):
        script = """
expect scene scene_home
wait 2000
tap ui1-i.png
pass_gate
expect scene scene_purchase
wait 600
tap byns0>rate
tap 👎
wait 600
tap feedback_form>field1
type More cranes
tap submit
wait 2000
"""
        for resets in (False, True):
            with self.subTest(resets=resets):
                server = self.serve(resets_forms=resets)
                result = play(server, script, "--store", "google")
                self.assertEqual(result.returncode, 0, result.stderr)
                sent = [path for path in server.RequestHandlerClass.heard if path.endswith("/rate")]
                self.assertEqual(len(sent), 1, server.RequestHandlerClass.heard)


if __name__ == "__main__":
    unittest.main()
