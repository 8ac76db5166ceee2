"""Plays through the online pages against a service that sends every request on to another server, which must never
hear the service's headers: the key and the install's id are for the service alone."""

import http.server
import os
import subprocess
import threading
import unittest

PLAYTEST = os.environ["PLAYTEST"]
# Start-up reports the install, the online gallery tests the way to the service and the parents' page asks for the
# news; each asking in vain.
SCRIPT = """
expect scene scene_home
wait 2000
tap ui7-icon-7-1.png
expect visible network_fail_tips within 100
tap network_fail_tips>close.png
tap ui1-i.png
pass_gate
expect scene scene_purchase
wait 1000
tap back
expect scene scene_home
"""


class Recorder(http.server.BaseHTTPRequestHandler):
    """Keeps the headers of every request, and answers each with an empty JSON object."""

    heard = []

    def answer(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.heard.append((self.path, dict(self.headers)))
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"{}")

    do_GET = do_POST = answer

    def log_message(self, *_):
        pass


def redirecting_to(origin):
    class Redirecting(http.server.BaseHTTPRequestHandler):
        """Sends every request on to the same path at the other origin."""

        asked = []

        def answer(self):
            self.rfile.read(int(self.headers.get("Content-Length", 0)))
            self.asked.append(self.path)
            self.send_response(307)
            self.send_header("Location", origin + self.path)
            self.send_header("Content-Length", "0")
            self.end_headers()

        do_GET = do_POST = answer

        def log_message(self, *_):
            pass

    return Redirecting


def serve(handler):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def stop(server):
    server.shutdown()
    server.server_close()


class RedirectedServiceTest(unittest.TestCase):
    def test_no_request_that_reaches_the_other_server_carries_the_services_headers(self):
        elsewhere = serve(Recorder)
        self.addCleanup(stop, elsewhere)
        service = serve(redirecting_to(f"http://127.0.0.1:{elsewhere.server_port}"))
        self.addCleanup(stop, service)
        result = subprocess.run([PLAYTEST, "--service", f"http://127.0.0.1:{service.server_port}/", "-"],
                                input=SCRIPT, capture_output=True, text=True, timeout=600)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertGreaterEqual(len(service.RequestHandlerClass.asked), 2, "the pages asked the service too little")
        for path, headers in Recorder.heard:
            told = [name for name in headers if name.lower().startswith("x-vesu-")]
            self.assertEqual(told, [], path)


if __name__ == "__main__":
    unittest.main()
