"""Taps at random on the consent popup and the policy pages that it opens, before any parental gate, against a web
site whose pages link to another server as well as to each other. No tap may reach the other server: a child must
not be able to browse out of the app."""

import unittest

import loopback

POLICIES = ("user_agreement.html", "privacy_policy.html", "privacy_policy_kids.html")
SEEDS = range(1, 6)
REDIRECTS = (301, 302, 303, 307, 308)
# The consent popup's own page is sent elsewhere, and the app's stands in for it. The popup comes in before its links
# take taps.
REDIRECTED_SCRIPT = """
expect visible link/user_agreement
wait 1000
tap link/user_agreement
wait 1000
tap policy_page>close.png
wait 500
tap link/privacy_policy
expect visible policy_page>link//hop
tap policy_page>link//hop
wait 1000
tap policy_page>close.png
wait 500
expect visible link/user_agreement
"""


def site_page(away):
    links = [f"http://{away}/", f"//{away}/", f"https://{away}/", f"http://{away}/user_agreement.html", *POLICIES]
    paragraphs = "".join(f"<p><a href='{link}'>{link}</a></p>" for link in links)
    return f"<h1>Policy</h1><p>Read on.</p>{paragraphs}".encode()


class ConsentLinksTest(unittest.TestCase):
    def test_no_tap_before_the_gate_reaches_another_server(self):
        elsewhere_handler = loopback.recorder((200, "text/html", b"<h1>Elsewhere</h1>"))
        away = loopback.serve(self, elsewhere_handler, "127.0.0.2").removeprefix("http://")
        page = site_page(away)
        site_handler = loopback.recorder(
            reply_to=lambda _, path: (200, "text/html", page) if path.startswith("/user") or path.startswith("/priv")
            else (200, "application/json", b"{}"))
        site = loopback.serve(self, site_handler)
        # By hand first, then at random.
        script = f"""
expect visible link/user_agreement
tap link/user_agreement
expect visible policy_page>link/http://{away}/
wait 500
tap policy_page>link/http://{away}/
wait 500
tap policy_page>link/privacy_policy.html
wait 500
expect visible policy_page>link/http://{away}/
tap policy_page>close.png
wait 500
monkey 3000 here
"""
        for seed in SEEDS:
            loopback.play(self, script, "--store", "huawei", "--seed", str(seed), "--service", site + "/")
            self.assertEqual([path for path, _ in elsewhere_handler.heard], [], f"seed {seed}")
        asked = [path for path, _ in site_handler.heard]
        self.assertTrue(any(path.startswith("/privacy_policy.html") for path in asked), asked)

    def test_no_redirect_before_the_gate_reaches_another_server(self):
        """The site sends on, to the other server, the consent popup's own page (which only HarmonyOS reads from the
        site), a policy page and a link on another: each with every redirect that a request follows."""
        for status in REDIRECTS:
            elsewhere_handler = loopback.recorder((200, "text/html", b"<h1>Elsewhere</h1>"))
            away = loopback.serve(self, elsewhere_handler, "127.0.0.2")
            sent_on = {"/popup": "/popup", "/user_agreement": "/page", "/hop": "/link"}

            def reply_to(_, path):
                for start, there in sent_on.items():
                    if path.startswith(start):
                        return status, "text/html", b"", {"Location": away + there}
                if path.startswith("/privacy_policy"):
                    return 200, "text/html", b"<h1>Privacy</h1><p><a href='/hop'>On</a></p>"
                return 200, "application/json", b"{}"

            site_handler = loopback.recorder(reply_to=reply_to)
            site = loopback.serve(self, site_handler)
            loopback.play(self, REDIRECTED_SCRIPT, "--device", "harmony", "--store", "huawei", "--service", site + "/")
            asked = [path.split("?")[0] for path, _ in site_handler.heard]
            self.assertEqual(set(asked), {"/popup.html", "/user_agreement.html", "/privacy_policy.html", "/hop"})
            self.assertEqual([path for path, _ in elsewhere_handler.heard], [], f"status {status}")


if __name__ == "__main__":
    unittest.main()
