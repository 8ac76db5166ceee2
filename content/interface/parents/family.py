"""What is meant for grown-ups: the parents' page, the consent pages, the feedback form and the home scene's banners."""
from . import about_page, consent_pages, promotion

SERVICES = "extlib/vesu_services"


def bake(out):
    about_page.bake(out)
    consent_pages.bake(out, f"{SERVICES}/common")
    promotion.bake(out, SERVICES)
