"""Plays through the online pages against a service that sends every request on to another server, which must never
hear the service's headers: the key and the install's id are for the service alone."""

import http.server
import unittest

import loopback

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


class RedirectedServiceTest(unittest.TestCase):
    def test_no_request_that_reaches_the_other_server_carries_the_services_headers(self):
        recorder = loopback.recorder()
        service_handler = redirecting_to(loopback.serve(self, recorder))
        loopback.play(self, SCRIPT, "--service", loopback.serve(self, service_handler) + "/")
        self.assertGreaterEqual(len(service_handler.asked), 2, "the pages asked the service too little")
        self.assertEqual(loopback.told_service_headers(recorder.heard), [])


if __name__ == "__main__":
    unittest.main()
