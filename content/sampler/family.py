"""A level with one of everything that the scene writer makes: an example to start from, and what the loader's tests
load."""
from places import TOWN, soils
from props import BALL, BARREL, CONE, CRATE, GIRDER, PLANK, TRESTLE
from scenes import GROUND_Y, Corner, Level, circle, do, dynamic, kinematic, polygon, static


def bake(out):
    level = Level("test/sampler", TOWN)
    level.ground([(-1000, GROUND_Y), (2200, GROUND_Y), (3200, GROUND_Y - 260), (4300, GROUND_Y), (6000, GROUND_Y)],
                 name="near_bank")
    level.ground([(6900, GROUND_Y), (8600, GROUND_Y), Corner(9300, GROUND_Y - 200), (9900, GROUND_Y),
                  (12000, GROUND_Y)], soil=soils.STREET, name="far_bank")
    level.start(300)
    level.stand(CONE, 2700)
    level.stack(CRATE, 1600, rows=(2, 1), body=dynamic(density=.3))

    # A see-saw, with a barrel to tip it.
    trestle = level.stand(TRESTLE, 5000, body=static(polygon([(-85, 65), (0, -65), (85, 65)])))
    see_saw = level.stand(PLANK, 5000, on=trestle, lift=-30, name="see_saw", body=dynamic(density=.5))
    level.pivot(trestle, see_saw, name="hinge")
    level.stand(BARREL, 5300, on=see_saw, body=dynamic())

    # A ferry over the pit, and a ball that swings from a post made of two pictures.
    crossing = level.road.path([(6300, GROUND_Y + 28), (6600, GROUND_Y + 28)], seconds=3)
    crossing.sprite(GIRDER, 6300, GROUND_Y + 28, name="ferry", body=kinematic())
    post = level.behind.part("post", at=level.above(7400), body=static(sensor=True))
    post.beam(GIRDER, level.above(7400), level.above(7400, 900))
    post.beam(GIRDER, level.above(7400, 900), level.above(7900, 900))
    ball = level.behind.sprite(BALL, *level.above(8200, 700), name="ball", body=dynamic(circle(0, 0, 70)))
    level.rope(post, ball, from_=level.above(7850, 900), name="line")

    level.heap(10600, width=900, height=330, name="heap")
    level.behind.lump(soils.LOOSE_RUBBLE, [(3000, 500), (3500, 380), (3800, 700), (3300, 860)], body=None,
                      holes=[[(3300, 560), (3460, 560), (3400, 700)]])
    level.road.track(soils.QUAY, [(400, 700), (1100, 780), (1800, 640)], name="catwalk")

    level.goal(11400).on_vehicle(do.audio(name="car_g_ok"), do.remove(target=ball))
    level.bake(out)
